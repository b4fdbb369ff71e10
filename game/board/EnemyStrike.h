// An enemy's attack as its turn manager sees it: the blow once it has caught the agent. The
// enemies' attack implements it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class EnemyStrike : public engine::Component {
 public:
  // Kills the agent.
  virtual void Attack() = 0;
};

}  // namespace game
