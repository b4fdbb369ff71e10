// Loading animator controllers from the data folder, once per path.
#include "engine/anim/AnimatorControllerCache.h"

#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

// Hands out shared, read-only controllers, reading each path from disk at most once until the
// cache is cleared. Load looks in the map first and calls Read on a miss; Read resolves the path,
// loads the text and parses it, giving null at the first step that fails.
AnimatorControllerCache& AnimatorControllerCache::Instance() {
  static AnimatorControllerCache cache;
  return cache;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Load(const std::string& path) {
  const auto found = m_controllers.find(path);
  if (found != m_controllers.end()) return found->second;
  std::shared_ptr<const AnimatorController> controller = Read(path);
  // Null results are stored too, so a broken path is not read or logged again. A file corrected
  // while running is picked up only after Clear.
  m_controllers.emplace(path, controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Read(const std::string& path) const {
  const std::optional<std::string> file = DataPath::Resolve(m_dataFolder, path, "Animator controller", "no animation plays");
  if (!file) return nullptr;
  std::string text;
  std::string error;
  if (!WholeFile::Read(*file, text, error)) {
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
