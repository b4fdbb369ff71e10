// Draws the level for the terminal player: the board with its nodes, links, obstacles, doors,
// items, goal, pieces (each enemy kind its own letter, with its facing), the nodes the enemies
// watch, a legend of what is drawn, whose turn it is, the phase, the lockpicks held, the last log
// lines and the won or lost message, as plain text rows fitted to the terminal's size.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "apps/common/GameState.h"

namespace sim {

class BoardView {
 public:
  // The usual terminal; on a smaller one the legend folds or goes and the log gets fewer lines,
  // so the board stays on screen down to kNarrowWidth by kNarrowHeight for every level.
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 24;
  static constexpr int kNarrowWidth = 60;
  static constexpr int kNarrowHeight = 18;
  static constexpr size_t kLogLines = 5;

  // Board cells: a node is four characters wide ("[@>]" is the agent facing right on the goal),
  // and neighbouring nodes are eight columns and two rows apart.
  static constexpr int kColumnStep = 8;
  static constexpr int kRowStep = 2;

  // The screen of height rows of at most width characters for the state of the named scene with
  // the last log lines (oldest first).
  static std::vector<std::string> Draw(const std::string& sceneName, const GameState& state,
                                       const std::deque<std::string>& logLines, int width = kWidth,
                                       int height = kHeight);
};

}  // namespace sim
