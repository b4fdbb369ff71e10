// The bare reload.
#include "game/flow/Restart.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace game {

// Reloads the active scene by name, directly and without the loading overlay; without a scene
// manager nothing happens.
void Restart::RestartLevel() {
  engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (scenes != nullptr) scenes->LoadScene(scenes->ActiveSceneName());
}

}  // namespace game
