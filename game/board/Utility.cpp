// Rounding of world positions to whole board units.
#include "game/board/Utility.h"

#include "engine/math/MathUtil.h"

namespace game {

engine::Vector2 Utility::Vector2Round(engine::Vector2 inputVector) {
  return {engine::RoundHalfEven(inputVector.x), engine::RoundHalfEven(inputVector.y)};
}

engine::Vector3 Utility::Vector3Round(engine::Vector3 inputVector) {
  return {engine::RoundHalfEven(inputVector.x), engine::RoundHalfEven(inputVector.y),
          engine::RoundHalfEven(inputVector.z)};
}

}  // namespace game
