// A chapter page's level buttons.
#include "game/menu/LoadSave.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/cutscene/ChapterBriefing.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/flow/StartGame.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/MainMenuNavigation.h"

namespace game {

namespace {
constexpr int kTasksPerLevel = 3;
}  // namespace

int TasksDone(std::string_view levelKey) {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  int done = 0;
  for (int task = 1; task <= kTasksPerLevel; ++task) {
    if (IsMarkedOpen(store, TaskKey(levelKey, task))) ++done;
  }
  return done;
}

void LoadSave::OnEnable() {
  OpenFirstLevels(engine::Preferences::Store());
  CheckAllLevels();
}

std::string LoadSave::LevelKeyAt(int index) const { return chapter + std::to_string(index); }

void LoadSave::CheckAllLevels() {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  for (std::size_t i = 0; i < levelLocks.size(); ++i) {
    const bool open = IsMarkedOpen(store, LevelKeyAt(static_cast<int>(i)));
    if (levelLocks[i]) levelLocks[i]->SetInteractable(open);
    // A page built with fewer overlays or labels than buttons leaves the missing ones out.
    if (i < blockFiles.size() && blockFiles[i]) blockFiles[i]->SetActive(!open);
  }
  for (std::size_t i = 0; i < levelLocks.size() && i < myTasksValue.size(); ++i) {
    if (!myTasksValue[i]) continue;
    myTasksValue[i]->SetStringParameter("tasksCompleted",
                                        std::to_string(TasksDone(LevelKeyAt(static_cast<int>(i)))));
  }
}

void LoadSave::OpenLevelFromMenu(std::string levelName) {
  GetWorld().GetTime().SetTimeScale(1);
  // Leaving the menu for a level or a cut-scene: the menu comes back on this page.
  if (levelName != StartGame::kMenuScene) MainMenuNavigation::SetReturnWindow(GetObject().Name());
  // A chapter's first level is briefed the first time: the briefing leads on to the level.
  const engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  MyLoadingScreen::LoadScene(
      GetWorld(), scenes != nullptr ? ChapterBriefing::SceneBefore(*scenes, levelName) : levelName);
}

}  // namespace game
