// Rounding of world positions to whole board units, an exact half going to the even neighbour.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class Utility {
 public:
  // Each component rounded to the nearest whole number (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static engine::Vector2 Vector2Round(engine::Vector2 inputVector);
  // The same for the three components of a 3-vector.
  static engine::Vector3 Vector3Round(engine::Vector3 inputVector);
};

}  // namespace game
