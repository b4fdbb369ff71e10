// Draws the level for the terminal player: the board with its nodes, links, obstacles, doors,
// items, goal, pieces and the nodes the enemies watch, a legend, whose turn it is, the phase, the
// lockpicks held, the last log lines and the won or lost message, as exactly 24 lines of at most
// 80 plain characters.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "apps/sim/GameState.h"

namespace sim {

class BoardView {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 24;
  static constexpr size_t kLogLines = 5;

  // Board cells: a node is four characters wide ("[@>]" is the agent facing right on the goal),
  // and neighbouring nodes are eight columns and two rows apart.
  static constexpr int kColumnStep = 8;
  static constexpr int kRowStep = 2;

  // The screen for the state of the named scene with the last log lines (oldest first).
  static std::vector<std::string> Draw(const std::string& sceneName, const GameState& state,
                                       const std::deque<std::string>& logLines);
};

}  // namespace sim
