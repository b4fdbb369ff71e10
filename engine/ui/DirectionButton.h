// One button of the on-screen direction pad: a click raises its direction text ("Up & Right")
// through its event, the same path a swipe or a keyboard arrow takes to the agent.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class DirectionButton : public Component {
 public:
  std::string direction = "Up";  // scene-set: one of the eight direction texts
  Event pressed;                 // scene-set: raised with `direction` as its argument

  // Raises the direction; also what the button's click does.
  void Raise();

 protected:
  void OnCreate() override;
};

}  // namespace engine
