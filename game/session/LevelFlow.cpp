// The way into the levels over a game session.
#include "game/session/LevelFlow.h"

#include "engine/scene/SceneManager.h"
#include "game/session/GameSession.h"

namespace game {

LevelFlow::LevelFlow(GameSession& session, std::string firstLevel)
    : m_session(session), m_firstLevel(std::move(firstLevel)) {}

bool LevelFlow::Start() { return m_session.LoadLevel(m_firstLevel); }

bool LevelFlow::Restart() { return m_session.LoadLevel(Level()); }

std::string LevelFlow::Level() const {
  const std::string& active = m_session.GetScenes().ActiveSceneName();
  return active.empty() ? m_firstLevel : active;
}

}  // namespace game
