// Tables from SDL's input names to the engine's.
#include "engine/platform/desktop/SdlInputMap.h"

#include <algorithm>

namespace engine {
namespace {

// Translates SDL keyboard and game controller input into the engine's own enums and value ranges,
// keeping no state between calls. KeyFromScancode computes letters, digits and function keys from
// their distance within SDL's numbering and looks the remaining keys up in a table.
// ScancodeFromKey searches through that same function, so a mapping changed there holds in both
// directions. Controller axes and buttons pass through switches that give no value for inputs the
// engine has no name for, and GamepadAxisValue rescales a raw reading according to its axis.
struct ScancodeKey {
  SDL_Scancode scancode;
  Key key;
};

// Keys outside the computed runs. Several scancodes may share one Key, as both Shifts do, but a
// scancode listed twice would only ever give its first entry.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
};

// Relies on the Key enumerators following first in SDL's order without gaps: SDL_SCANCODE_C lies 2
// after SDL_SCANCODE_A, so Key::A + 2 has to be Key::C. Reordering Key would still compile but map
// the wrong keys.
Key Offset(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

}  // namespace

Key KeyFromScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return Offset(Key::A, scancode - SDL_SCANCODE_A);
  // SDL lists the main row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Offset(Key::Digit1, scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return Key::Digit0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return Offset(Key::F1, scancode - SDL_SCANCODE_F1);
  for (const ScancodeKey& entry : kNamedKeys) {
    if (entry.scancode == scancode) return entry.key;
  }
  return Key::None;
}

SDL_Scancode ScancodeFromKey(Key key) {
  if (key == Key::None) return SDL_SCANCODE_UNKNOWN;
  // Going upwards makes the lowest code win, whatever the table's order: for Key::Enter,
  // SDL_SCANCODE_RETURN (40) is met before SDL_SCANCODE_KP_ENTER (88).
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = static_cast<SDL_Scancode>(code);
    if (KeyFromScancode(scancode) == key) return scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

std::optional<GamepadAxis> GamepadAxisFromSdl(SDL_GameControllerAxis axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadButton> GamepadButtonFromSdl(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    // The guide button ends here, as does SDL's invalid value, so callers have to check for an
    // empty result.
    default:
      return std::nullopt;
  }
}

float GamepadAxisValue(SDL_GameControllerAxis axis, Sint16 value) {
  // The negative side reaches one step further than the positive: -32768 / 32767 falls just below
  // -1, and the clamp brings it back.
  const float unit = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
    return std::max(unit, 0.0f);
  // A stick pushed halfway up reads about -16384, which is -0.5 here and leaves as 0.5.
  if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) return -unit;
  return unit;
}

}  // namespace engine
