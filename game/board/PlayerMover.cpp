// The agent's steps and waits, each followed by the board's resolution of the agent's node.
#include "game/board/PlayerMover.h"

#include "game/board/AgentCompass.h"

namespace game {

void PlayerMover::OnFirstEnable() {
  Mover::OnFirstEnable();
  // The board knows the agent's starting node before the level starts.
  UpdateBoard();
}

engine::Routine PlayerMover::MoveRoutine(engine::Vector3 destinationPos, float delayTime) {
  // The fast setting stays on for the rest of the level once a step has seen it.
  if (IsFastSetting()) moveSpeed = kFastMoveSpeed;
  ShowCompassArrows(false);
  co_await Mover::MoveRoutine(destinationPos, delayTime);
  UpdateBoard();
  ShowCompassArrows(true);
  finishMovementEvent.Invoke();
}

void PlayerMover::ShowCompassArrows(bool state) {
  if (m_playerCompass) m_playerCompass->ShowArrows(state);
}

}  // namespace game
