// One enemy's turn manager: each enemy turn it looks for the agent, then either moves one turn or
// catches the agent and loses the level.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/TurnManager.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class EnemyLook;
class EnemyStrike;
class EnemyTurnMover;

class EnemyManager : public TurnManager {
 public:
  bool IsDead() const { return m_isDead; }
  EnemyTurnMover* GetEnemyMover() const;

  // Starts this enemy's turn; a dead enemy finishes it at once.
  void PlayTurn();
  // Marks the enemy dead, once, and raises the death event its death presentation is bound to.
  void Die();

 protected:
  void OnCreate() override;

 private:
  friend struct BoardTypeFields;

  // Look, wait a frame, then move one turn or catch the agent.
  engine::Routine PlayTurnRoutine();
  engine::Routine CatchPlayerRoutine();

  // Fields, in declared order.
 public:
  engine::Ref<engine::Object> alarmDirectional;  // switched on when this enemy catches the agent

 private:
  engine::Ref<EnemyTurnMover> m_enemyMover;
  engine::Ref<EnemyLook> m_enemySensor;
  engine::Ref<EnemyStrike> m_enemyAttack;
  engine::Ref<Board> m_board;
  bool m_isDead = false;

 public:
  engine::Event deathEvent;
};

}  // namespace game
