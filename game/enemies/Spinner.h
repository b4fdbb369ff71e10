// A decorative spinner: turns its object steadily about the vertical axis for ever.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Spinner : public engine::Component {
 protected:
  void OnFirstEnable() override;

 private:
  // Turns per loop of the endless tween; the loop restarts unseen at a whole number of turns.
  static constexpr float kTurnsPerLoop = 360.0f;

  // Fields, in declared order.
 public:
  float rotateSpeed = 20.0f;  // degrees per second; a negative speed turns the other way
};

}  // namespace game
