// The game's rules a level must not break, checked on a level the parser has read: what the file's
// grammar allows but the game would play wrongly.
#pragma once

#include <optional>

#include "tools/levelc/LevelSource.h"

namespace levelc {

class LevelRules {
 public:
  // The first rule the level breaks, or none.
  static std::optional<LevelError> Check(const LevelSource& level);

 private:
  // A marksman fires when the agent's move ends, before the level sees the agent on the goal: a
  // goal on its line would be lost and won by the same step.
  static std::optional<LevelError> GoalOffTheLinesOfFire(const LevelSource& level);
};

}  // namespace levelc
