// The level's start, its pause and its ways out.
#include "game/flow/StartGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Cursor.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SharedMaterials.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerInput.h"
#include "game/flow/MyLoadingScreen.h"

namespace game {

void StartGame::OnFirstEnable() {
  // The game manager finds the level's one board when it is created; this is the same board.
  myBoard = GetWorld().FindComponent<Board>();
  engine::Cursor::SetVisible(false);
  StartRoutine(StartLevelAfterDelay());
  // A level without line or scope graphics names no material to colour.
  if (!linesMaterial.IsNone()) engine::SharedMaterials::SetColor(linesMaterial, linesColor);
  if (!scopeMaterial.IsNone()) engine::SharedMaterials::SetColor(scopeMaterial, scopeColor);
  TranslateLabels();
}

engine::Routine StartGame::StartLevelAfterDelay() {
  // Scaled time: the delay stands still while the game is paused.
  co_await engine::WaitSeconds(kStartDelay);
  if (myGameManager) myGameManager->PlayLevel();
}

void StartGame::TranslateLabels() {
  for (size_t i = 0; i < myTextsUI.size(); ++i) {
    engine::Text* label = myTextsUI[i].Get();
    if (label == nullptr) continue;
    if (i < myTextsKeysUI.size())
      label->SetText(engine::Localization::Instance().Translate(myTextsKeysUI[i]));
    label->SetColor(textColor);
  }
}

void StartGame::PauseGame() {
  if (myFootSteps) myFootSteps->Play();
  Pause();
}

bool StartGame::IsPaused() const { return pauseMenu && pauseMenu->ActiveInHierarchy(); }

void StartGame::Pause() {
  if (IsPaused()) {
    Continue();
    return;
  }
  engine::Cursor::SetVisible(true);
  ShowPauseMenus(true);
  if (myPlayerInput) myPlayerInput->InputEnabled(false);
  GetWorld().GetTime().SetTimeScale(0);
}

void StartGame::Continue() {
  engine::Cursor::SetVisible(false);
  ShowPauseMenus(false);
  GetWorld().GetTime().SetTimeScale(1);
  if (myPlayerInput) myPlayerInput->InputEnabled(true);
}

void StartGame::ShowPauseMenus(bool shown) {
  if (pauseMenu) pauseMenu->SetActive(shown);
  if (pauseMenu2) pauseMenu2->SetActive(shown);
}

void StartGame::CountAbandonedRun() {
  if (myBoard && myBoard->statsIsLvlCompete == 0) myBoard->AddTotalStepsRestart();
}

void StartGame::RestartLevel() {
  engine::Cursor::SetVisible(false);
  GetWorld().GetTime().SetTimeScale(1);
  CountAbandonedRun();
  engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (scenes != nullptr) scenes->LoadScene(scenes->ActiveSceneName());
}

void StartGame::MenuLevel() {
  engine::Cursor::SetVisible(true);
  GetWorld().GetTime().SetTimeScale(1);
  CountAbandonedRun();
  OpenMenuOrChapterStart();
}

void StartGame::OpenMenuOrChapterStart() {
  engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (scenes == nullptr) return;
  if (scenes->HasScene(kMenuScene)) {
    MyLoadingScreen::LoadScene(GetWorld(), std::string(kMenuScene));
    return;
  }
  // A level key is the chapter digit, an underscore and the index: the chapter opens at index 0.
  const std::string level = scenes->ActiveSceneName();
  const std::string first = level.substr(0, level.find('_')) + "_0";
  engine::Log::Info("Sidestep: there is no main menu yet; ", level, " goes back to ", first);
  MyLoadingScreen::LoadScene(GetWorld(), first);
}

void StartGame::NextLevel() {
  engine::Cursor::SetVisible(false);
  GetWorld().GetTime().SetTimeScale(1);
  UnlockLevel();
  // The last level of a chapter names no level that follows: its Next leads to the menu, and
  // the game's last level's to the ending.
  const engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (nextLevel.empty() || scenes == nullptr || !scenes->HasScene(nextLevel)) {
    if (scenes != nullptr && scenes->ActiveSceneName() == kLastLevel) {
      FinishGame();
      return;
    }
    OpenMenuOrChapterStart();
    return;
  }
  engine::Log::Info("Sidestep: next level ", nextLevel);
  MyLoadingScreen::LoadScene(GetWorld(), nextLevel);
}

void StartGame::FinishGame() {
  engine::PreferenceStore& store = engine::Preferences::Store();
  store.SetInt(kGameFinished, kOpenMarker);
  store.SetInt(kEndGameDue, kOpenMarker);
  store.Save();
  engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (scenes == nullptr || !scenes->HasScene(kEndingScene)) {
    OpenMenuOrChapterStart();
    return;
  }
  engine::Log::Info("Sidestep: the last level is won; the ending plays");
  MyLoadingScreen::LoadScene(GetWorld(), std::string(kEndingScene), MyLoadingScreen::kCrossfireStyle);
}

void StartGame::UnlockLevel() {
  if (nextLevel.empty()) return;
  engine::Preferences::Store().SetInt(nextLevel, kLevelOpen);
}

void StartGame::CursorShow() { engine::Cursor::SetVisible(true); }

}  // namespace game
