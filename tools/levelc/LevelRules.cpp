// The rules a level source must keep beyond its grammar.
#include "tools/levelc/LevelRules.h"

#include <algorithm>

namespace levelc {

std::optional<LevelError> LevelRules::Check(const LevelSource& level) { return GoalOffTheLinesOfFire(level); }

std::optional<LevelError> LevelRules::GoalOffTheLinesOfFire(const LevelSource& level) {
  if (!level.goal) return std::nullopt;
  // The whole line counts, the part behind a closed door too: the door may open during play.
  for (const SniperEntry& sniper : level.snipers) {
    if (std::find(sniper.line.begin(), sniper.line.end(), *level.goal) != sniper.line.end()) {
      return LevelError{sniper.position,
                        "the goal stands on this sniper's line of fire, where reaching it would both win and "
                        "lose the level: move the goal or the sniper"};
    }
  }
  return std::nullopt;
}

}  // namespace levelc
