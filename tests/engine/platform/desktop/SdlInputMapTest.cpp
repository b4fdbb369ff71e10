// SDL's names for keys and controls as the engine's input names them.
#include <gtest/gtest.h>

#include "engine/platform/desktop/SdlInputMap.h"

namespace {

using engine::Key;

// Several scancodes may lead to one key: both Shifts give Shift, and the keypad's Enter gives
// Enter. A scancode the engine has no key for gives Key::None.
TEST(SdlInputMapTest, KeysMapByPositionWithBothModifiersAsOne) {
  struct Case {
    SDL_Scancode scancode;
    Key key;
  };
  // The rows take both ends of the letters, digits and function keys. SDL places the scancode of 0
  // after 9, not before 1, so a digit computed by offset from 1 needs 0 as a case of its own.
  const Case cases[] = {
      {SDL_SCANCODE_A, Key::A},
      {SDL_SCANCODE_Z, Key::Z},
      {SDL_SCANCODE_1, Key::Digit1},
      {SDL_SCANCODE_9, Key::Digit9},
      {SDL_SCANCODE_0, Key::Digit0},
      {SDL_SCANCODE_F1, Key::F1},
      {SDL_SCANCODE_F12, Key::F12},
      {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_LSHIFT, Key::Shift},
      {SDL_SCANCODE_RSHIFT, Key::Shift},
      {SDL_SCANCODE_GRAVE, Key::Backquote},
      {SDL_SCANCODE_CAPSLOCK, Key::None},
      {SDL_SCANCODE_KP_5, Key::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

TEST(SdlInputMapTest, AKeyPushedBackGoesThroughAScancodeThatGivesIt) {
  // A scripted key pushed into SDL's queue must come back out of the event loop as the same key.
  for (Key key : {Key::Up, Key::Left, Key::A, Key::Digit0, Key::F12, Key::Enter, Key::Shift, Key::Backquote})
    EXPECT_EQ(engine::KeyFromScancode(engine::ScancodeFromKey(key)), key) << engine::KeyName(key);
  // Two scancodes give Enter, so the loop above would accept either; this line settles which one
  // is chosen.
  EXPECT_EQ(engine::ScancodeFromKey(Key::Enter), SDL_SCANCODE_RETURN) << "the main Enter, not the keypad's";
  EXPECT_EQ(engine::ScancodeFromKey(Key::None), SDL_SCANCODE_UNKNOWN);
}

// SDL's stick axes run from -32768 to 32767 with down positive, so the vertical value changes
// sign. Both ends must reach exactly 1 in size although the negative side is one step longer.
// Triggers start at 0.
TEST(SdlInputMapTest, SticksPointUpAndTriggersRunFromZeroToOne) {
  EXPECT_FLOAT_EQ(engine::GamepadAxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1);  // pushed forward
  EXPECT_FLOAT_EQ(engine::GamepadAxisValue(SDL_CONTROLLER_AXIS_LEFTY, 32767), -1);
  EXPECT_FLOAT_EQ(engine::GamepadAxisValue(SDL_CONTROLLER_AXIS_RIGHTX, 32767), 1);
  EXPECT_FLOAT_EQ(engine::GamepadAxisValue(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), 1);
  EXPECT_FLOAT_EQ(engine::GamepadAxisValue(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), 0);
  EXPECT_EQ(engine::GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), engine::GamepadAxis::RightTrigger);
  EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT), engine::GamepadButton::DPadLeft);
  // A button without an engine counterpart gives an empty optional, which callers must check
  // before using.
  EXPECT_FALSE(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
}

}  // namespace
