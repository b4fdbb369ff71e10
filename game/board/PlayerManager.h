// The agent's turn manager: turns direction input into step requests on the agent's turn, and
// takes down the enemies on the node where the agent's move ended.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/TurnManager.h"

namespace game {

class Board;
class PlayerInput;
class PlayerMover;

class PlayerManager : public TurnManager {
 public:
  PlayerMover* GetPlayerMover() const;
  PlayerInput* GetPlayerInput() const;

  // Kills the enemies on the agent's node, then finishes the agent's turn.
  void FinishTurn() override;
  // Raises the death event; the level data binds the agent's death presentation to it.
  void Die();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  friend struct BoardTypeFields;

  // Every enemy on the node where the agent's move ended dies before the enemies' turn.
  void CaptureEnemies();
  // Spends a direction input as the wait in place of timer mode; a diagonal input is ignored.
  void PlayTimerTurn(float h, float v);
  // Requests one step along the single non-zero axis and says whether it did; nothing when both
  // or neither are set.
  bool PlayStep(float h, float v);

  // Fields, in declared order.
  engine::Ref<PlayerMover> playerMover;
  engine::Ref<PlayerInput> playerInput;
  engine::Ref<Board> m_board;

 public:
  engine::Event deathEvent;
};

}  // namespace game
