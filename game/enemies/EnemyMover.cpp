// An enemy's mover: its set-up on the board and its turn.
#include "game/enemies/EnemyMover.h"

#include "game/board/Board.h"

namespace game {

void EnemyMover::OnCreate() {
  Mover::OnCreate();
  faceDestination = true;
}

void EnemyMover::OnFirstEnable() {
  Mover::OnFirstEnable();
  if (m_board) allDoorsTwo = m_board->AllDoors();
}

void EnemyMover::MoveOneTurn() { finishMovementEvent.Invoke(); }

}  // namespace game
