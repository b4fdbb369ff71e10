// The level's own controller: starts the turn loop a second after the scene starts, colours the
// shared line and scope materials and the level's labels, and carries the HUD's and the pause
// window's commands (pause, continue, restart, menu, next level, open the next level).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/keys/PreferenceKeys.h"

namespace engine {
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace game {

class Board;
class GameManager;
class PlayerInput;

class StartGame : public engine::Component {
 public:
  // Seconds from the scene's start to the turn loop leaving its start phase.
  static constexpr float kStartDelay = 1;
  // The scene of the main menu.
  static constexpr std::string_view kMenuScene = "MainMenuGameFull";
  // The store value that marks a level as open in the level selection.
  static constexpr int kLevelOpen = 3;
  // The game's last level, whose Next leads to the ending cut-scene rather than to the menu.
  static constexpr std::string_view kLastLevel = kLevelKeys.back();
  static constexpr std::string_view kEndingScene = "Cutscene_End";

  // The pause button: the menu click, then Pause().
  void PauseGame();
  // Pauses a running level or resumes a paused one.
  void Pause();
  // Resumes whatever the pause state; the agent's input comes on even if it was off before.
  void Continue();
  // Plays the level again from its start; a run that had not reached the goal counts in the totals.
  void RestartLevel();
  // Leaves for the main menu; a run that had not reached the goal counts in the totals.
  void MenuLevel();
  // Opens the next level and goes there.
  void NextLevel();
  // Opens the next level in the level selection without leaving this one.
  void UnlockLevel();
  void CursorShow();

  bool IsPaused() const;

 protected:
  void OnFirstEnable() override;

 private:
  engine::Routine StartLevelAfterDelay();
  void ShowPauseMenus(bool shown);
  void CountAbandonedRun();
  void TranslateLabels();
  // Until the menus exist, leaving for the menu opens the chapter's first level.
  void OpenMenuOrChapterStart();
  // Marks the game finished, with its end summary owed to the next menu, and plays the ending.
  void FinishGame();

 public:
  // Fields, in declared order.
  engine::Ref<GameManager> myGameManager;
  engine::Ref<engine::Object> pauseMenu;   // its active state is the pause state
  engine::Ref<engine::Object> pauseMenu2;  // shown and hidden with pauseMenu
  engine::AssetRef<engine::MaterialAsset> linesMaterial;
  engine::AssetRef<engine::MaterialAsset> scopeMaterial;
  engine::Color linesColor{1, 1, 1, 1};
  engine::Color scopeColor{1, 1, 1, 1};
  engine::Color textColor{1, 1, 1, 1};
  engine::Ref<PlayerInput> myPlayerInput;
  std::string nextLevel;  // the following level's key, which is also its scene's name
  std::vector<engine::Ref<engine::Text>> myTextsUI;
  std::vector<std::string> myTextsKeysUI;        // one translation key per label of myTextsUI
  engine::Ref<engine::AudioSource> myFootSteps;  // optional: the menu click
  engine::Ref<Board> myBoard;                    // taken from the game manager at start
};

}  // namespace game
