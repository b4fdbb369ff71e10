// The game's way through the levels until the menus exist: it opens a first level and goes on to
// the next level a moment after a win. Every front-end with a player drives one; LevelReload adds
// the reload of an edited level source where the sources are.
#pragma once

#include <string>

namespace game {

class GameSession;

class LevelFlow {
 public:
  // Seconds the won level stays on screen before the next one opens.
  static constexpr float kNextLevelDelay = 2.5f;

  LevelFlow(GameSession& session, std::string firstLevel);

  // Opens the first level; false when it does not load.
  bool Start();
  // Called once a frame with the frame's `seconds`: opens the next level once a win has been
  // shown.
  void Update(float seconds);
  // Opens the level playing now again, from its start; false when it no longer loads.
  bool Restart() { return Open(m_level); }
  // The level playing now.
  const std::string& Level() const { return m_level; }

 private:
  bool Open(const std::string& level);
  bool IsWon() const;

  GameSession& m_session;
  std::string m_level;
  float m_sinceWin = -1;  // seconds since the win was first seen; negative before it
};

}  // namespace game
