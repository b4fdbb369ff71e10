// The HUD canvas's level label, selection and lock.
#include "game/flow/CanvasStart.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/board/GameManager.h"

namespace game {

// The canvas group found here is what OnUpdate() locks and unlocks each frame from the current
// turn. Each enabling selects the first button again and rewrites the level label from the active
// scene's name, while the task display is switched on only at the first one.
void CanvasStart::OnCreate() { m_group = GetObject().GetComponent<engine::CanvasGroup>(); }

void CanvasStart::OnFirstEnable() {
  if (myTasksMenu) myTasksMenu->SetActive(true);
}

void CanvasStart::OnEnable() {
  engine::Log::Info("ENABLE");
  if (myEventSystem) myEventSystem->SetSelectedGameObject(buttonOne.Get());
  LevelName();
}

std::string CanvasStart::LevelNumber(const std::string& sceneName) {
  // Only one character, an underscore and one digit count as a key: "2_9" gives "2-10", while
  // "10_2" is returned unchanged.
  const bool isLevelKey =
      sceneName.size() == 3 && sceneName[1] == '_' && sceneName[2] >= '0' && sceneName[2] <= '9';
  if (!isLevelKey) return sceneName;
  return std::string(1, sceneName[0]) + "-" + std::to_string(sceneName[2] - '0' + 1);
}

void CanvasStart::LevelName() {
  if (!myLevelText) return;
  const engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  myLevelText->SetStringParameter(kLevelParameter, LevelNumber(scenes ? scenes->ActiveSceneName() : ""));
}

void CanvasStart::OnUpdate() {
  if (!myGameManager || !m_group) return;
  // A zero frame time counts as a pause and unlocks the buttons even during the enemies' turn.
  const bool paused = GetTime().DeltaTime() == 0;
  if (myGameManager->CurrentTurn() == Turn::Player || paused || isWinUI) {
    m_group->SetInteractable(true);
  } else if (myGameManager->CurrentTurn() == Turn::Enemy) {
    m_group->SetInteractable(false);
  }
}

}  // namespace game
