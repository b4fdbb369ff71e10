// The keyboard's share of the agent's direction input: the arrow keys and W, A, S, D raise
// "Up", "Left", "Down" and "Right" through the pressed event, once per press. Holding a key
// raises its text once; the system's key repeat raises nothing. Works only while its object is
// active and the component enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class KeyboardDirections : public Component {
 public:
  Event pressed;  // raised with the direction text as its argument

 protected:
  void OnUpdate() override;
};

}  // namespace engine
