// The level's tasks as the board sees them: the label that shows the moves made against the moves
// task's goal. The progression's tasks implement it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class LocalizedText;
}  // namespace engine

namespace game {

class LevelTasks : public engine::Component {
 public:
  // The label whose "MaxMovesPar" shows the moves, or none.
  virtual engine::LocalizedText* MovesLabel() const = 0;
  // The most moves the moves task allows.
  virtual int GoalMoves() const = 0;
};

}  // namespace game
