// The agent's mover: after each step it lets the board resolve the new node, then reports the
// end of the move.
#pragma once

#include "engine/core/Ref.h"
#include "game/board/Mover.h"

namespace game {

class AgentCompass;

class PlayerMover : public Mover {
 protected:
  void OnFirstEnable() override;
  engine::Routine MoveRoutine(engine::Vector3 destinationPos, float delayTime) override;

 private:
  friend struct BoardTypeFields;

  static constexpr float kFastMoveSpeed = 7.0f;

  void ShowCompassArrows(bool state);

  // Fields, in declared order.
  engine::Ref<AgentCompass> m_playerCompass;  // optional; its arrows hide during a step
};

}  // namespace game
