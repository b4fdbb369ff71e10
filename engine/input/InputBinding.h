// A named axis or button and the controls that drive it, and the game's default table of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

// Every name works both as an axis (-1..1) and as a button (held while any of its controls is).
// An on-screen button pressing the name virtually counts as one of its positive controls.
struct InputBinding {
  std::string name;
  std::vector<Key> positiveKeys;
  std::vector<Key> negativeKeys;
  std::vector<GamepadButton> positiveButtons;
  std::vector<GamepadButton> negativeButtons;
  // An analog stick or trigger; pushed past kAnalogPressPoint it also counts as a pressed button.
  std::optional<GamepadAxis> axis;
  // Stick values nearer 0 than this read as 0; beyond it the value is rescaled to reach 1.
  float deadZone = 0.19f;
  // Units per second at which the smoothed axis value follows the keys and falls back to 0.
  float sensitivity = 3;
  float gravity = 3;

  static constexpr float kAnalogPressPoint = 0.5f;
};

// The game's table:
//   "Horizontal"  Left/A negative, Right/D positive; d-pad left/right; left stick x.
//   "Vertical"    Down/S negative, Up/W positive; d-pad down/up; left stick y (forward is up).
//   "Submit"      Enter, Space; gamepad A.
//   "Cancel"      Escape; gamepad B.
//   "Action"      Space; gamepad A (the lock-picking press).
std::vector<InputBinding> DefaultInputBindings();

}  // namespace engine
