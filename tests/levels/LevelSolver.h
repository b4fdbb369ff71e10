// A breadth-first search over the agent's moves on a level as its source describes it, with the
// turn rules of the enemy kinds, keys, doors, lockpicks, locks and briefcases that the levels so
// far use. The shortest win it finds is checked against the level's winning script, which the real
// game plays; and no order in which a player opens the locks may leave a level unwinnable.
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
  // Opening the second lock also shuts the first lock's panel for good. The moves of a play that
  // gets the level there with the first lock's door still shut and no win left, or none when every
  // order of opening the locks still leaves a win (or the level has no rules here: see Shortest).
  static std::optional<Solution> LockOrderTrap(const levelc::LevelSource& level, int briefcases,
                                               std::string& unsupported);
};

}  // namespace levelstest
