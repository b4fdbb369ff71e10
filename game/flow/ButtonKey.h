// A named input button (Esc or a gamepad's Start for "Pause") that presses a HUD button, so the
// key obeys the button's lock exactly as a tap does.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class ButtonKey : public engine::Component {
 protected:
  void OnUpdate() override;

 public:
  // Fields, in declared order.
  std::string inputButton = "Pause";
  engine::Ref<engine::Button> button;
};

}  // namespace game
