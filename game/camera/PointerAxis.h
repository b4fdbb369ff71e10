// The pointer's movement as a mouse axis: a tenth of a unit per device-independent pixel, so a
// turn speed in degrees per unit feels alike on a phone and on a desktop monitor.
#pragma once

#include "engine/input/Input.h"

namespace game {

// The horizontal pointer movement of this frame, in axis units.
inline float PointerAxisX(const engine::Input& input) {
  constexpr float kUnitsPerPixel = 0.1f;
  const float ratio = input.DevicePixelRatio() > 0 ? input.DevicePixelRatio() : 1;
  return input.PointerDelta().x / ratio * kUnitsPerPixel;
}

}  // namespace game
