// Spins a model about the world vertical through its own position while the pointer that pressed
// on its collision volume drags it: a model viewer's turntable by touch or mouse.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotateObject : public engine::Component {
 public:
  // Fields, in declared order.
  float rotSpeed = 2;  // degrees per unit of horizontal pointer movement

  // True while the held pointer's press landed on this object, moving or not.
  bool Dragging() const { return m_dragging; }

 protected:
  void OnUpdate() override;

 private:
  // The pointer pressed on this object's box, seen through the main camera.
  bool PressedOnThis() const;

  bool m_dragging = false;  // the held pointer's press landed on this object
};

}  // namespace game
