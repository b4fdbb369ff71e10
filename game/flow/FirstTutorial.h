// A tutorial panel that its own button hides.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FirstTutorial : public engine::Component {
 public:
  // Deactivates the panel that carries this component.
  void HideUI();
};

}  // namespace game
