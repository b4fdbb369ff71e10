// The reload of an edited level source over a level flow.
#include "game/session/LevelReload.h"

#include "engine/scene/SceneManager.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "game/session/LevelFlow.h"

namespace game {

LevelReload::LevelReload(GameSession& session, LevelFlow& flow) : m_session(session), m_flow(flow) {}

bool LevelReload::Update() {
  if (m_watcher == nullptr || m_watched != m_flow.Level()) {
    // A new watcher reads the source's time as it is now: only a later save reloads.
    m_watched = m_flow.Level();
    m_watcher = std::make_unique<LevelWatcher>(LevelCatalog::SourceOf(m_session.DataFolder(), m_watched),
                                               m_session.GetScenes().SceneFile(m_watched));
    return false;
  }
  return m_watcher->Poll() && m_flow.Restart();
}

}  // namespace game
