// The level-to-level flow over a game session.
#include "game/session/LevelFlow.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Board.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"

namespace game {

LevelFlow::LevelFlow(GameSession& session, std::string firstLevel)
    : m_session(session), m_level(std::move(firstLevel)) {}

bool LevelFlow::Start() { return Open(m_level); }

void LevelFlow::Update(float seconds) {
  // Negative means no win seen yet. The frame that finds the win only sets 0, so its own seconds
  // are not counted: with frames of 0.5 s, the fifth frame after it reaches 2.5 and opens the next
  // level.
  if (m_sinceWin < 0) {
    if (IsWon()) m_sinceWin = 0;
    return;
  }
  m_sinceWin += seconds;
  if (m_sinceWin < kNextLevelDelay) return;
  const std::string next = LevelCatalog::NextLevel(m_session.GetScenes(), m_level);
  if (next.empty()) {
    engine::Log::Info("Sidestep: ", m_level, " was the last level; it starts again");
    Open(m_level);
    return;
  }
  if (Open(next)) engine::Log::Info("Sidestep: next level ", next);
}

bool LevelFlow::Open(const std::string& level) {
  // Cleared before loading, so a failed load also rearms the wait: m_level stays, and a board
  // still won is noticed on the next Update and tried again after the delay.
  m_sinceWin = -1;
  if (!m_session.LoadLevel(level)) return false;
  m_level = level;
  return true;
}

bool LevelFlow::IsWon() const {
  const Board* board = m_session.GetWorld().FindComponent<Board>();
  return board != nullptr && board->statsIsLvlCompete == 1;
}

}  // namespace game
