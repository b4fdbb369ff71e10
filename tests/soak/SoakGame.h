// The soak's one contact with the game session: a headless session over the shipped data, a level
// opened by key, one frame stepped and drawn into nothing, the arrow keys pressed the way a player
// presses them, and what random play needs to know of the level playing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace soak {

// Where the level playing stands, as random play sees it.
enum class LevelState {
  Waiting,      // setting up, revealing the board, or an enemies' turn
  AgentToMove,  // the agent's turn, the agent standing still
  Won,          // the agent reached the goal
  Lost,         // an enemy caught the agent
};

class SoakGame {
 public:
  // The duration of one frame, the headless hosts' own.
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SoakGame(const std::string& dataFolder);
  ~SoakGame();
  SoakGame(const SoakGame&) = delete;
  SoakGame& operator=(const SoakGame&) = delete;

  // The keys of the level sources in the data folder, <data>/levels/<key>.level, in key order.
  static std::vector<std::string> LevelKeys(const std::string& dataFolder);

  // Opens the level of that key from its start; false, with a log line, when it does not load.
  bool Open(const std::string& key);
  // Runs and draws one frame; a key pressed in the frame before is released in this one.
  void Frame();
  // Presses the key in the next frame's input, as a keyboard would.
  void Press(engine::Key key);
  LevelState State();

 private:
  struct Parts;
  std::unique_ptr<Parts> m_parts;
  engine::Key m_held = engine::Key::None;
};

}  // namespace soak
