// A bare reload of the level playing now: no totals, no time scale, nothing else.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Restart : public engine::Component {
 public:
  // Loads the active scene again by its name.
  void RestartLevel();
};

}  // namespace game
