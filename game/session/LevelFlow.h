// The game's way into its levels: it opens a first level and knows which level plays now. The
// levels lead on themselves: the HUD's Next, Restart and Menu load the scenes. Every front-end
// with a player drives one; LevelReload adds the reload of an edited level source.
#pragma once

#include <string>

namespace game {

class GameSession;

class LevelFlow {
 public:
  LevelFlow(GameSession& session, std::string firstLevel);

  // Opens the first level; false when it does not load.
  bool Start();
  // Opens the level playing now again, from its start; false when it no longer loads.
  bool Restart();
  // The level playing now: the active scene once one is loaded, the first level before.
  std::string Level() const;

 private:
  GameSession& m_session;
  std::string m_firstLevel;
};

}  // namespace game
