// The eight direction texts that the agent's input understands, and the one a drag points to.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

inline constexpr const char* kDirectionUp = "Up";
inline constexpr const char* kDirectionUpRight = "Up & Right";
inline constexpr const char* kDirectionRight = "Right";
inline constexpr const char* kDirectionDownRight = "Down & Right";
inline constexpr const char* kDirectionDown = "Down";
inline constexpr const char* kDirectionDownLeft = "Down & Left";
inline constexpr const char* kDirectionLeft = "Left";
inline constexpr const char* kDirectionUpLeft = "Up & Left";

// The direction text of a screen movement (y up): eight 45-degree sectors centred on the axes
// and the diagonals. A movement exactly on a sector boundary (22.5 + k * 45 degrees) counts as
// the nearer axis direction; a zero movement counts as "Right".
const char* DirectionOf(Vector2 movement);

}  // namespace engine
