// A level's three tasks: the task panel shows the enabled ones and ticks those done before; when
// the level is won they are judged against the board's counters and each one met is stored as done.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedText;
class Object;
class Toggle;
}  // namespace engine

namespace game {

class Board;

class Tasks : public engine::Component {
 public:
  // Shows the enabled task labels and ticks the tasks already done; a tick is never cleared here.
  // Run each time the component becomes active; the level's intro canvas runs it again.
  void LoadAllTasksPrefs();
  // Judges the run just won, ticks and stores each task met, and adds the run to the lifetime
  // totals. Bound by the level data to the game manager's endLevelEvent.
  void CheckAllTasks();
  // The shared add-to-total step: reads the int under parOne (0 when absent), adds, writes back.
  void PreferenceAdd(std::string_view parOne, int value);

  // Which of tasks 1, 2 and 3 the last judged run met (the level complete panel lists them).
  const std::array<bool, 3>& MetThisRun() const { return m_metThisRun; }

  // Fields, in declared order.
  bool takeCaseAddit = false;
  engine::Ref<engine::Object> takeCaseAdditText;
  int goalCasesAddit = 0;
  bool allDeaths = false;
  engine::Ref<engine::Object> allDeathsText;
  int goalDeaths = 0;
  bool catchCamera = false;
  engine::Ref<engine::Object> catchCameraText;
  bool takeCase = false;
  engine::Ref<engine::Object> casesText;
  int goalCases = 0;
  bool firstQTE = false;
  engine::Ref<engine::Object> firstQTEText;
  bool movesCount = false;
  engine::Ref<engine::Object> movesText;
  int goalMovesCount = 0;
  bool isLevelComplete = false;
  engine::Ref<engine::Object> levelText;
  engine::Ref<Board> myBoard;
  std::string prefix;
  engine::Ref<engine::Toggle> toggleOne;
  engine::Ref<engine::Toggle> toggleTwo;
  engine::Ref<engine::Toggle> toggleThree;
  engine::Ref<engine::LocalizedText> myMovesLocal;     // parameter "MaxMovesPar"
  engine::Ref<engine::LocalizedText> myCasesLocalOne;  // parameter "maxCasesPar"
  engine::Ref<engine::LocalizedText> myCasesLocalTwo;  // parameter "maxCasesPar"

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  // Whether task 1, 2 or 3 of this level holds the done marker.
  bool IsTaskDone(int task) const;
  // Ticks the task's mark, stores its done marker and remembers it as met in this run.
  void MarkTaskMet(int task);
  engine::Toggle* ToggleOf(int task) const;

  std::array<bool, 3> m_metThisRun{};
};

}  // namespace game
