// The game's way through the levels until the menus exist: it opens a first level, goes on to the
// next level a moment after a win, and reloads the level when its source is edited while it runs.
#pragma once

#include <memory>
#include <string>

#include "apps/sim/LevelWatcher.h"

namespace engine {
class SceneManager;
}  // namespace engine

namespace sidestep {

class GameSession;

class LevelFlow {
 public:
  // Seconds the won level stays on screen before the next one opens.
  static constexpr float kNextLevelDelay = 2.5f;

  LevelFlow(GameSession& session, std::string firstLevel);

  // Opens the first level; false when it does not load.
  bool Start();
  // Called after every frame of `seconds`: opens the next level once a win has been shown, and
  // reloads the level whose source changed.
  void Update(float seconds);
  // The level playing now.
  const std::string& Level() const { return m_level; }

  // The level after `key`: the next index of its chapter, else the first level of the next
  // chapter; "" when the scene manager ships neither.
  static std::string NextLevel(const engine::SceneManager& scenes, const std::string& key);

 private:
  bool Open(const std::string& level);
  bool IsWon() const;

  GameSession& m_session;
  std::string m_level;
  std::unique_ptr<sim::LevelWatcher> m_watcher;
  float m_sinceWin = -1;  // seconds since the win was first seen; negative before it
};

}  // namespace sidestep
