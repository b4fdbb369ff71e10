// The level's phases and the hand-over of turns.
#include "game/board/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerManager.h"

namespace game {

void GameManager::OnCreate() {
  m_board = GetWorld().FindComponent<Board>();
  m_player = GetWorld().FindComponent<PlayerManager>();
  m_enemies.clear();
  for (EnemyManager* enemy : GetWorld().FindComponents<EnemyManager>()) m_enemies.emplace_back(enemy);
}

void GameManager::OnFirstEnable() {
  if (!m_player || !m_board) {
    engine::Log::Warning("GAMEMANAGER Error: no player or board found!");
    return;
  }
  StartRoutine(RunGameLoop());
}

void GameManager::PlayLevel() { m_hasLevelStarted = true; }

void GameManager::LoseLevel() {
  // The enemies' turn that the agent's last step started still runs when the agent stands on the
  // goal: a catch then would end a won level as lost as well.
  if (IsWinner()) {
    engine::Log::Info("The agent stands on the goal: the level is won, not lost");
    return;
  }
  StartRoutine(LoseLevelRoutine());
}

engine::Routine GameManager::RunGameLoop() {
  co_await StartLevelRoutine();
  co_await PlayLevelRoutine();
  co_await EndLevelRoutine();
}

engine::Routine GameManager::StartLevelRoutine() {
  engine::Log::Info("SETUP LEVEL");
  setupEvent.Invoke();
  engine::Log::Info("START LEVEL");
  SetPlayerInput(false);
  while (!m_hasLevelStarted) co_await engine::NextFrame();
  startLevelEvent.Invoke();
}

engine::Routine GameManager::PlayLevelRoutine() {
  engine::Log::Info("PLAY LEVEL");
  m_isGamePlaying = true;
  // No delay switches the input on in this very frame.
  if (delay > 0) co_await engine::WaitSeconds(delay);
  SetPlayerInput(true);
  playLevelEvent.Invoke();
  if (m_isGameOver) co_return;
  // A loss sets m_isGameOver for one frame only: this loop overwrites it, so only a win ends play.
  for (;;) {
    m_isGameOver = IsWinner();
    if (m_isGameOver) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine GameManager::EndLevelRoutine() {
  engine::Log::Info("END LEVEL");
  if (m_board) {
    // The level's live move counter: the level data's statsMoveCounts is never updated in play.
    m_board->finalMoveCounts = m_board->moveCounts;
    m_board->statsIsLvlCompete = 1;
  }
  SetPlayerInput(false);
  endLevelEvent.Invoke();
  while (!m_hasLevelFinished) co_await engine::NextFrame();
}

engine::Routine GameManager::LoseLevelRoutine() {
  m_isGameOver = true;
  m_hasLost = true;
  co_await engine::WaitSeconds(kLoseEventDelay);
  loseLevelEvent.Invoke();
  co_await engine::WaitSeconds(kLoseLogDelay);
  engine::Log::Info("LOSE! =============================");
}

bool GameManager::IsWinner() const {
  return m_board && m_board->PlayerNode() != nullptr && m_board->PlayerNode() == m_board->GoalNode();
}

void GameManager::SetPlayerInput(bool enabled) {
  if (!m_player) return;
  if (PlayerInput* input = m_player->GetPlayerInput()) input->InputEnabled(enabled);
}

void GameManager::UpdateTurn() {
  if (m_currentTurn == Turn::Player) {
    if (m_player && m_player->IsTurnComplete() && !AreEnemiesAllDead()) PlayEnemyTurn();
    return;
  }
  if (IsEnemyTurnComplete()) PlayPlayerTurn();
}

void GameManager::PlayPlayerTurn() {
  m_currentTurn = Turn::Player;
  if (m_player) m_player->IsTurnComplete(false);
}

void GameManager::PlayEnemyTurn() {
  m_currentTurn = Turn::Enemy;
  // Every living enemy starts in this frame; their turn routines run side by side. All are marked
  // unfinished first, so an enemy whose turn ends at once cannot hand the turn back early.
  std::vector<engine::Ref<EnemyManager>> living;
  for (const engine::Ref<EnemyManager>& enemy : m_enemies) {
    if (!enemy || enemy->IsDead()) continue;
    enemy->IsTurnComplete(false);
    living.push_back(enemy);
  }
  for (const engine::Ref<EnemyManager>& enemy : living) {
    if (enemy) enemy->PlayTurn();
  }
}

bool GameManager::IsEnemyTurnComplete() const {
  for (const engine::Ref<EnemyManager>& enemy : m_enemies) {
    if (enemy && !enemy->IsDead() && !enemy->IsTurnComplete()) return false;
  }
  return true;
}

bool GameManager::AreEnemiesAllDead() const {
  // An enemy that no longer exists takes no turn, so it counts as dead.
  for (const engine::Ref<EnemyManager>& enemy : m_enemies) {
    if (enemy && !enemy->IsDead()) return false;
  }
  return true;
}

}  // namespace game
