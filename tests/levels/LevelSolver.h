// A breadth-first search over the agent's moves on a level as its source describes it, with the
// turn rules of the enemy kinds, keys, doors and briefcases that the levels so far use. The
// shortest win it finds is checked against the level's winning script, which the real game plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelstest {

struct Solution {
  std::vector<std::string> moves;  // "Up", "Down", "Left", "Right"
};

class LevelSolver {
 public:
  // The shortest list of moves that wins with at least `briefcases` taken; none when no win exists
  // or the level holds a piece the solver has no rules for (`unsupported` then names it).
  static std::optional<Solution> Shortest(const levelc::LevelSource& level, int briefcases,
                                          std::string& unsupported);
};

}  // namespace levelstest
