// A panel that a level event shows (the caught panel on a loss, the complete panel on a win).
#pragma once

#include "engine/core/Component.h"

namespace game {

class ShowPanel : public engine::Component {
 public:
  // Activates the panel that carries this component; bound to the game manager's end events.
  void Show();
};

}  // namespace game
