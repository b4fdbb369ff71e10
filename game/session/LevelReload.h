// Hot reload for a developer's machine: while a level flow plays a level, its source is watched,
// and a saved edit that compiles cleanly plays the level again from its start. The web page has
// no sources and does without it (and without the level compiler it brings).
#pragma once

#include <memory>
#include <string>

#include "game/session/LevelWatcher.h"

namespace game {

class GameSession;
class LevelFlow;

class LevelReload {
 public:
  // Watches the sources of the flow's levels in the session's data folder; both must outlive it.
  LevelReload(GameSession& session, LevelFlow& flow);

  // Called once a frame before the flow's update: follows the flow to the level it plays, and
  // restarts that level when its source changed and compiled; true when it did.
  bool Update();

 private:
  GameSession& m_session;
  LevelFlow& m_flow;
  std::string m_watched;  // the level key whose source the watcher follows
  std::unique_ptr<LevelWatcher> m_watcher;
};

}  // namespace game
