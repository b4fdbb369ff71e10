// An enemy's turns: look first, then move or catch.
#include "game/board/EnemyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/EnemyLook.h"
#include "game/board/EnemyStrike.h"
#include "game/board/EnemyTurnMover.h"
#include "game/board/Node.h"

namespace game {

EnemyTurnMover* EnemyManager::GetEnemyMover() const { return m_enemyMover.Get(); }

void EnemyManager::OnCreate() {
  TurnManager::OnCreate();
  m_board = GetWorld().FindComponent<Board>();
  m_enemyMover = GetObject().GetComponent<EnemyTurnMover>();
  m_enemySensor = GetObject().GetComponent<EnemyLook>();
  m_enemyAttack = GetObject().GetComponent<EnemyStrike>();
}

void EnemyManager::PlayTurn() {
  if (m_isDead) {
    FinishTurn();
    return;
  }
  if (!m_enemyMover || !m_enemySensor) {
    // Without them the enemy could never end its turn and the agent would wait for ever.
    engine::Log::Warning("ENEMYMANAGER Error: ", &GetObject(),
                         " has no enemy mover or sensor; its turn ends at once");
    FinishTurn();
    return;
  }
  StartRoutine(PlayTurnRoutine());
}

engine::Routine EnemyManager::PlayTurnRoutine() {
  if (!m_gameManager || m_gameManager->IsGameOver()) co_return;
  if (m_enemySensor->LooksFromCatchNode()) {
    m_enemySensor->UpdateSensorTwo(m_enemyMover->SpinnerCatchNode());
  } else {
    m_enemySensor->UpdateSensor(m_enemyMover->CurrentNode());
  }
  co_await engine::NextFrame();
  if (!m_enemySensor || !m_enemyMover) co_return;
  if (m_gameManager && m_gameManager->IsWinner()) {
    // The agent reached the goal with its last step: the level is won, so the turn that step
    // started ends here, with no enemy moving on or catching the agent on the goal.
    FinishTurn();
    co_return;
  }
  if (!m_enemySensor->FoundPlayer()) {
    // The turn ends when the move raises the mover's end-of-move event, bound to FinishTurn.
    m_enemyMover->MoveOneTurn();
    co_return;
  }
  co_await CatchPlayerRoutine();
}

engine::Routine EnemyManager::CatchPlayerRoutine() {
  // The caught agent never gets the turn back: this enemy's turn is never finished.
  if (m_gameManager) m_gameManager->LoseLevel();
  if (alarmDirectional) alarmDirectional->SetActive(true);
  while (m_enemyMover && m_enemyMover->isMoving) co_await engine::NextFrame();
  if (m_enemyAttack) m_enemyAttack->Attack();
}

void EnemyManager::Die() {
  if (m_isDead) return;
  m_isDead = true;
  deathEvent.Invoke();
}

}  // namespace game
