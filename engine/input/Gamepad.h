// The gamepad's analog axes and buttons, laid out like the common console pad.
#pragma once

namespace engine {

// Stick axes run from -1 to 1 with y up (pushing a stick forward gives +1); triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// A is the bottom face button, B the right one.
enum class GamepadButton {
  A, B, X, Y,
  Back, Start,
  LeftShoulder, RightShoulder, LeftStick, RightStick,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Count
};

}  // namespace engine
