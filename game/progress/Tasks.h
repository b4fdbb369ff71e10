// A level's three tasks, judged against the board's counters when the level is won. The judging
// comes with the tasks' own work; for now it carries the fields the level data sets.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/l10n/LocalizedText.h"
#include "game/board/LevelTasks.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

namespace game {

class Board;

class Tasks : public LevelTasks {
 public:
  engine::LocalizedText* MovesLabel() const override { return myMovesLocal.Get(); }
  int GoalMoves() const override { return goalMovesCount; }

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
};

}  // namespace game
