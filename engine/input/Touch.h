// One finger on the screen as the game sees it during a frame.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Began and Ended/Canceled each last exactly one frame; Stationary is a frame without movement.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = -1;  // the host's finger id, stable from Began to Ended
  TouchPhase phase = TouchPhase::Canceled;
  Vector2 position;  // pixels from the bottom-left corner, y up
  Vector2 delta;     // movement in pixels since the previous frame
};

}  // namespace engine
