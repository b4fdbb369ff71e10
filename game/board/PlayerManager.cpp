// The agent's turns.
#include "game/board/PlayerManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerMover.h"

namespace game {

PlayerMover* PlayerManager::GetPlayerMover() const { return playerMover.Get(); }
PlayerInput* PlayerManager::GetPlayerInput() const { return playerInput.Get(); }

void PlayerManager::OnCreate() {
  // The base call fills m_gameManager; OnUpdate returns early on every frame without it.
  TurnManager::OnCreate();
  playerMover = GetObject().GetComponent<PlayerMover>();
  playerInput = GetObject().GetComponent<PlayerInput>();
  m_board = GetWorld().FindComponent<Board>();
  // PlayerInput starts out disabled, and GetKeyInput then zeroes both axes, so no step could start
  // without this.
  if (playerInput) playerInput->InputEnabled(true);
}

void PlayerManager::OnUpdate() {
  if (!playerMover || !playerInput || !m_gameManager) return;
  if (playerMover->isMoving || m_gameManager->CurrentTurn() != Turn::Player) return;
  playerInput->GetKeyInput();
  const float h = playerInput->H();
  const float v = playerInput->V();
  if (m_board && m_board->timerValue == 1) {
    PlayTimerTurn(h, v);
  } else if (PlayStep(h, v) && !playerMover->isMoving) {
    // A refused step leaves the turn here, and uses up the text that asked for it: the next
    // frames wait for a new one instead of asking, counting and logging the same step again.
    playerInput->UseUpDirection();
  }
}

void PlayerManager::PlayTimerTurn(float h, float v) {
  // Equal tests mean neither axis or both are set: h = 1, v = 0 compares true with false and goes
  // on to the wait.
  if ((h != 0) == (v != 0)) return;
  playerMover->MoveNull();
  m_board->timerValue = 0;
}

bool PlayerManager::PlayStep(float h, float v) {
  if (v != 0 && h == 0) {
    if (v < 0) playerMover->MoveBackward();
    if (v > 0) playerMover->MoveForward();
    return true;
  }
  if (v == 0 && h != 0) {
    if (h < 0) playerMover->MoveLeft();
    if (h > 0) playerMover->MoveRight();
    return true;
  }
  return false;
}

void PlayerManager::FinishTurn() {
  // Captures come first because the base call hands the turn over through GameManager::UpdateTurn.
  CaptureEnemies();
  TurnManager::FinishTurn();
}

void PlayerManager::CaptureEnemies() {
  // An agent on no node captures nobody, not every enemy that is also on no node.
  if (!m_board || m_board->PlayerNode() == nullptr) return;
  for (EnemyManager* enemy : m_board->FindEnemiesAt(m_board->PlayerNode())) enemy->Die();
}

void PlayerManager::Die() { deathEvent.Invoke(); }

}  // namespace game
