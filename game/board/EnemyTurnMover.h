// An enemy's mover as its turn manager sees it: one turn's move by its movement type, and the node
// a new spinner watches. The enemies' mover implements it.
#pragma once

#include "game/board/Mover.h"

namespace game {

class Node;

class EnemyTurnMover : public Mover {
 public:
  // Moves one enemy turn; the mover's end-of-move event ends the turn.
  virtual void MoveOneTurn() = 0;
  // The node a new spinner watches, which its sensor looks at instead of its own node; or none.
  virtual Node* SpinnerCatchNode() const = 0;
};

}  // namespace game
