// Loading animator controllers from the data folder, once per path.
#include "engine/anim/AnimatorControllerCache.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

// Data paths are relative and stay inside the data folder.
bool IsDataPath(const std::string& path) {
  // Read joins the path onto the data folder, so an empty path, a rooted one and anything with a
  // colon, such as a drive name, is turned away first.
  if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
  std::string_view rest = path;
  for (;;) {
    const std::size_t slash = rest.find('/');
    // Each part between slashes is compared whole: "a/../b" yields "a" and then "..", and is
    // refused, while "a..b/c" passes. With no slash left, substr takes the rest, so the last part
    // is checked before the loop returns true.
    if (rest.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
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
  // A null from Read is stored as well, which is what keeps a bad path from being read and logged
  // again. The key is the path alone, so entries outlast a change of data folder until Clear.
  m_controllers.emplace(path, controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Read(const std::string& path) const {
  if (!IsDataPath(path)) {
    Log::Warning("Animator controller \"", path, "\" refused: not a path inside the data folder; no animation plays");
    return nullptr;
  }
  std::string text;
  std::string error;
  if (!WholeFile::Read(m_dataFolder + "/" + path, text, error)) {
    Log::Warning("Animator controller \"", path, "\" not found in ", m_dataFolder, "; no animation plays");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  if (!AnimatorController::Parse(text, *controller, error)) {
    Log::Warning("Animator controller \"", path, "\" not loaded: ", error, "; no animation plays");
    return nullptr;
  }
  return controller;
}

}  // namespace engine
