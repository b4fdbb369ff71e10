// The open marker a won level stores for the level after it.
#include "game/progress/LevelUnlock.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/progress/PreferenceKeys.h"

namespace game {

void LevelUnlock::OnCreate() {
  const std::string& sceneName = GetWorld().ActiveScene().Name();
  if (!sceneName.empty()) levelKey = sceneName;
}

void LevelUnlock::OpenFollowingLevel() {
  const std::string_view following = FollowingLevelKey(levelKey);
  if (following.empty()) {
    engine::Log::Info("LevelUnlock: no level follows \"", levelKey, "\"; nothing opened");
    return;
  }
  MarkOpen(engine::Preferences::Store(), following);
}

}  // namespace game
