// The level's tasks: the panel's labels and ticks, and the judging of a won run against the board.
#include "game/progress/Tasks.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/board/Board.h"
#include "game/progress/PreferenceKeys.h"

namespace game {

namespace {

// Drives a level's task panel and judges the finished run. On enable, LoadAllTasksPrefs shows the
// labels of the enabled kinds and ticks tasks whose marker is stored. CheckAllTasks compares the
// board's counters with the goals and passes each success to MarkTaskMet, which ticks, stores and
// remembers it. Both depend on prefix, the level key that OnCreate takes from the scene, because
// the task keys are built from it.
void Show(const engine::Ref<engine::Object>& label) {
  if (label) label->SetActive(true);
}

void SetCasesGoal(const engine::Ref<engine::LocalizedText>& label, int goal) {
  if (label) label->SetStringParameter("maxCasesPar", std::to_string(goal));
}

}  // namespace

void Tasks::OnCreate() {
  // The level key is known before the first load of the task states, which the enable hook makes.
  const std::string& sceneName = GetWorld().ActiveScene().Name();
  // An unnamed scene leaves the prefix that the field already holds.
  if (!sceneName.empty()) prefix = sceneName;
}

void Tasks::OnEnable() { LoadAllTasksPrefs(); }

void Tasks::LoadAllTasksPrefs() {
  engine::Log::Info("LOAD_PREFS");
  const bool oneDone = IsTaskDone(1);
  const bool twoDone = IsTaskDone(2);
  if (takeCaseAddit) {
    Show(takeCaseAdditText);
    SetCasesGoal(myCasesLocalOne, goalCasesAddit);
  }
  if (allDeaths) Show(allDeathsText);
  if (catchCamera) Show(catchCameraText);
  // Three kinds share task 1 and its single marker, so one tick stands for whichever of them is
  // enabled. Task 2 is handled the same way below.
  if ((takeCaseAddit || allDeaths || catchCamera) && oneDone && toggleOne) toggleOne->SetIsOn(true);
  if (takeCase) {
    Show(casesText);
    SetCasesGoal(myCasesLocalTwo, goalCases);
  }
  if (firstQTE) Show(firstQTEText);
  if (movesCount) Show(movesText);
  if ((takeCase || firstQTE || movesCount) && twoDone && toggleTwo) toggleTwo->SetIsOn(true);
  if (isLevelComplete) {
    Show(levelText);
    if (IsTaskDone(3) && toggleThree) toggleThree->SetIsOn(true);
  }
}

void Tasks::CheckAllTasks() {
  // Cleared before the board test, so a call without a board reports no task met instead of the
  // previous run's result.
  m_metThisRun = {};
  Board* board = myBoard.Get();
  if (board == nullptr) {
    engine::Log::Warning("Tasks: no board to judge the tasks of \"", prefix, "\" by; nothing is stored");
    return;
  }
  // These totals are added before completion is looked at, so they do not depend on it; the
  // completed-levels total further down does.
  PreferenceAdd(kTotalEnemiesKilled, board->statsEnemiesKill);
  PreferenceAdd(kTotalMoves, board->finalMoveCounts);
  engine::Log::Info("CHECK_PREFS");
  const bool complete = board->statsIsLvlCompete == 1;
  // Several kinds may ask for the same task: each is judged in turn and any one met marks it.
  if (takeCaseAddit) {
    Show(takeCaseAdditText);
    // The count must equal the goal: with a goal of 2, a run with 3 does not meet the task.
    if (goalCasesAddit == board->statsIsCase && complete) MarkTaskMet(1);
  }
  if (allDeaths) {
    Show(allDeathsText);
    if (goalDeaths == board->statsEnemiesKill && complete) MarkTaskMet(1);
  }
  if (catchCamera) {
    Show(catchCameraText);
    if (board->statsCameraAttempts == 0 && complete) MarkTaskMet(1);
  }
  if (takeCase) {
    Show(casesText);
    if (goalCases == board->statsIsCase && complete) MarkTaskMet(2);
  }
  if (firstQTE) {
    Show(firstQTEText);
    if (board->statsAttemptsQTE == 1 && complete) MarkTaskMet(2);
  }
  if (movesCount) {
    Show(movesText);
    // Here the goal is an upper limit: with a goal of 20, both 20 and 15 moves meet it.
    if (board->moveCounts <= goalMovesCount && complete) MarkTaskMet(2);
  }
  if (isLevelComplete) {
    Show(levelText);
    if (complete) {
      MarkTaskMet(3);
      PreferenceAdd(kTotalLevelsCompleted, 1);
    }
  }
}

void Tasks::PreferenceAdd(std::string_view parOne, int value) {
  // Qualified to reach the shared function, which holds the sum within int; the plain name would
  // find this member.
  game::PreferenceAdd(engine::Preferences::Store(), parOne, value);
}

bool Tasks::IsTaskDone(int task) const {
  return IsMarkedOpen(engine::Preferences::Store(), TaskKey(prefix, task));
}

void Tasks::MarkTaskMet(int task) {
  if (engine::Toggle* toggle = ToggleOf(task)) toggle->SetIsOn(true);
  // A missed task stores nothing, so an earlier success stays.
  MarkOpen(engine::Preferences::Store(), TaskKey(prefix, task));
  // Tasks count from 1 and the array from 0, so task must be 1, 2 or 3.
  m_metThisRun[static_cast<size_t>(task - 1)] = true;
}

// The result may be null when the scene sets no toggle, so callers test it. Numbers other than 1
// and 2 give the third toggle.
engine::Toggle* Tasks::ToggleOf(int task) const {
  switch (task) {
    case 1:
      return toggleOne.Get();
    case 2:
      return toggleTwo.Get();
    default:
      return toggleThree.Get();
  }
}

}  // namespace game
