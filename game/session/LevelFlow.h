// The game's way through the levels until the menus exist: it opens a first level, goes on to the
// next level a moment after a win, and, when asked to, reloads the level when its source is edited
// while it runs. Every front-end with a player drives one.
#pragma once

#include <memory>
#include <string>

#include "game/session/LevelWatcher.h"

namespace game {

class GameSession;

// Whether an edited level source reloads its level (on a developer's machine, where the sources are).
enum class SourceWatch { Off, On };

class LevelFlow {
 public:
  // Seconds the won level stays on screen before the next one opens.
  static constexpr float kNextLevelDelay = 2.5f;

  LevelFlow(GameSession& session, std::string firstLevel, SourceWatch watch = SourceWatch::Off);

  // Opens the first level; false when it does not load.
  bool Start();
  // Called once a frame with the frame's `seconds`: opens the next level once a win has been
  // shown, and reloads the level whose source changed.
  void Update(float seconds);
  // The level playing now.
  const std::string& Level() const { return m_level; }

 private:
  bool Open(const std::string& level);
  bool IsWon() const;

  GameSession& m_session;
  std::string m_level;
  SourceWatch m_watch;
  std::unique_ptr<LevelWatcher> m_watcher;  // the playing level's source, with SourceWatch::On
  float m_sinceWin = -1;                    // seconds since the win was first seen; negative before it
};

}  // namespace game
