// The developer's digit-key level shortcut.
#include "game/menu/LevelOpens.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/keys/DeveloperOptions.h"

namespace game {

bool LevelOpens::DeveloperFeatures() { return DeveloperOptions::On(); }

void LevelOpens::OnUpdate() {
  if (!DeveloperFeatures()) return;
  const engine::Input& input = GetWorld().Module<engine::Input>();
  for (const Shortcut& shortcut : kShortcuts) {
    if (!input.GetKeyDown(shortcut.key)) continue;
    // A scene that does not ship is refused by the scene manager with one line.
    if (auto* scenes = GetWorld().FindModule<engine::SceneManager>()) scenes->LoadScene(std::string(shortcut.scene));
    return;
  }
}

}  // namespace game
