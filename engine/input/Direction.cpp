// Sorting a screen movement into one of eight direction sectors.
#include "engine/input/Direction.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

const char* DirectionOf(Vector2 movement) {
  // Counter-clockwise from +x, one entry per 45 degrees.
  static constexpr const char* kSectors[8] = {kDirectionRight, kDirectionUpRight, kDirectionUp, kDirectionUpLeft,
                                              kDirectionLeft,  kDirectionDownLeft, kDirectionDown, kDirectionDownRight};
  float degrees = std::atan2(movement.y, movement.x) * kRad2Deg;
  if (degrees < 0) degrees += 360;
  const float nearestAxis = std::round(degrees / 90) * 90;
  if (std::fabs(degrees - nearestAxis) <= 22.5f) return kSectors[static_cast<int>(nearestAxis / 45) % 8];
  return kSectors[static_cast<int>(std::floor(degrees / 90)) * 2 + 1];
}

}  // namespace engine
