// The shared part of the turn managers.
#include "game/board/TurnManager.h"

#include "engine/core/World.h"
#include "game/board/GameManager.h"

namespace game {

void TurnManager::OnCreate() { m_gameManager = GetWorld().FindComponent<GameManager>(); }

void TurnManager::FinishTurn() {
  m_isTurnComplete = true;
  if (m_gameManager) m_gameManager->UpdateTurn();
}

}  // namespace game
