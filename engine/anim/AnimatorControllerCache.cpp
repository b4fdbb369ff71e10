// Loading animator controllers from the data folder, once per path.
#include "engine/anim/AnimatorControllerCache.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Data paths are relative and stay inside the data folder.
bool IsDataPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

AnimatorControllerCache& AnimatorControllerCache::Instance() {
  static AnimatorControllerCache cache;
  return cache;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Load(const std::string& path) {
  const auto found = m_controllers.find(path);
  if (found != m_controllers.end()) return found->second;
  std::shared_ptr<const AnimatorController> controller = Read(path);
  m_controllers.emplace(path, controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Read(const std::string& path) const {
  if (!IsDataPath(path)) {
    Log::Warning("Animator controller \"", path, "\" refused: not a path inside the data folder; no animation plays");
    return nullptr;
  }
  std::ifstream file(m_dataFolder + "/" + path, std::ios::binary);
  if (!file) {
    Log::Warning("Animator controller \"", path, "\" not found in ", m_dataFolder, "; no animation plays");
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  if (!AnimatorController::Parse(text.str(), *controller, error)) {
    Log::Warning("Animator controller \"", path, "\" not loaded: ", error, "; no animation plays");
    return nullptr;
  }
  return controller;
}

}  // namespace engine
