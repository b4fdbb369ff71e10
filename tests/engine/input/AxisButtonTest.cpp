// Named axes and buttons: keys, the gamepad's stick and buttons, smoothing, on-screen (virtual)
// presses, unknown names and added bindings.
#include <gtest/gtest.h>

#include "InputFixtures.h"

namespace inputtest {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;

// Queues key, pad and stick events, runs frames of a headless host, and reads the results through
// named axes and buttons. Queued events take effect when a frame runs, while virtual presses can
// be read at once. Presses and releases seen by name last one frame, so tests step frame by frame
// between checks. Axis values are read both raw and smoothed, and the smoothed ones depend on how
// many frames of 1/60 s have run.
class AxisButtonTest : public InputFixture {
 protected:
  void Hold(std::initializer_list<Key> keys, bool down) {
    for (Key key : keys) input.QueueKey(key, down);
    Frame();
  }
};

TEST_F(AxisButtonTest, RawAxesFromKeysAndPadButtons) {
  struct Case {
    std::vector<Key> keys;
    std::vector<GamepadButton> buttons;
    float horizontal;
    float vertical;
  };
  // Opposite keys cancel to 0, while two keys for the same direction still give 1 and not 2. Keys
  // bound only to buttons leave both axes at 0.
  const Case cases[] = {
      {{}, {}, 0, 0},
      {{Key::Right}, {}, 1, 0},
      {{Key::D}, {}, 1, 0},
      {{Key::Left}, {}, -1, 0},
      {{Key::A}, {}, -1, 0},
      {{Key::Up}, {}, 0, 1},
      {{Key::W}, {}, 0, 1},
      {{Key::Down}, {}, 0, -1},
      {{Key::S}, {}, 0, -1},
      {{Key::Left, Key::Right}, {}, 0, 0},
      {{Key::Right, Key::D, Key::W}, {}, 1, 1},
      {{}, {GamepadButton::DPadLeft, GamepadButton::DPadDown}, -1, -1},
      {{Key::Space, Key::Enter}, {GamepadButton::A}, 0, 0},
  };
  for (const Case& c : cases) {
    for (Key key : c.keys) input.QueueKey(key, true);
    for (GamepadButton button : c.buttons) input.QueueGamepadButton(button, true);
    Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal) << "case " << (&c - cases);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical) << "case " << (&c - cases);
    // Lets go of everything and runs a frame so that no control leaks into the next case.
    input.QueueReleaseAll();
    Frame();
  }
}

TEST_F(AxisButtonTest, StickPassesItsDeadZoneAndBeatsWeakerKeys) {
  const struct {
    float stick;
    float raw;
  } cases[] = {{0, 0}, {0.1f, 0}, {0.19f, 0}, {-0.595f, -0.5f}, {1, 1}, {-1, -1}, {7, 1}};
  // Values beyond the dead zone are stretched to start from 0 again. With an edge at 0.19, a stick
  // at 0.595 gives (0.595 - 0.19) / (1 - 0.19) = 0.5. A reading of 7 is held to 1.
  for (const auto& c : cases) {
    input.QueueGamepadAxis(GamepadAxis::LeftY, c.stick);
    Frame();
    EXPECT_NEAR(input.GetAxisRaw("Vertical"), c.raw, 1e-5f) << c.stick;
    EXPECT_NEAR(input.GetAxis("Vertical"), c.raw, 1e-5f) << "a stick is not smoothed: " << c.stick;
  }
  input.QueueGamepadAxis(GamepadAxis::LeftY, -0.595f);
  input.QueueKey(Key::Up, true);
  Frame();
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1) << "the key's full 1 beats the stick's -0.5";
  EXPECT_NEAR(input.GetAxis("Vertical"), -0.5f, 1e-5f) << "the smoothed key has only started to rise";
  // The stick read directly keeps its queued value; the dead zone applies only to the named axis.
  EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftY), -0.595f);
}

TEST_F(AxisButtonTest, SmoothedAxisRisesFallsAndSnapsOnReversal) {
  Hold({Key::Right}, true);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.05f, 1e-5f) << "3 units per second over one 1/60 s frame";
  // Nine more frames make ten in all, and 10 * 0.05 = 0.5.
  Frame(9);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-4f);
  // After 25 frames the rise would be 1.25 if nothing stopped it at 1.
  Frame(15);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1) << "never past the key's value";
  // Letting go falls at the same rate as the rise, one step of 0.05 per frame, and does not drop
  // to 0 at once.
  Hold({Key::Right}, false);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.95f, 1e-4f);
  Hold({Key::Right}, true);
  Frame(20);
  Hold({Key::Right}, false);
  // The axis still stands near 0.95 when Left goes down. It is set to 0 first and then takes one
  // step, so the first frame already points left.
  input.QueueKey(Key::Left, true);
  Frame();
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.05f, 1e-5f) << "turning round starts from 0";
}

TEST_F(AxisButtonTest, NamedButtonsFollowTheirTable) {
  struct Case {
    Key key;
    GamepadButton button;
    bool submit, cancel, action;
  };
  // Key::None and GamepadButton::Count fill the unused half of a row. They are queued like the
  // others and must press nothing.
  const Case cases[] = {
      {Key::Enter, GamepadButton::Count, true, false, false},
      {Key::Space, GamepadButton::Count, true, false, true},
      {Key::Escape, GamepadButton::Count, false, true, false},
      {Key::None, GamepadButton::A, true, false, true},
      {Key::None, GamepadButton::B, false, true, false},
      {Key::X, GamepadButton::Count, false, false, false},
  };
  for (const Case& c : cases) {
    input.QueueKey(c.key, true);
    input.QueueGamepadButton(c.button, true);
    Frame();
    const auto label = "case " + std::to_string(&c - cases);
    EXPECT_EQ(input.GetButtonDown("Submit"), c.submit) << label;
    EXPECT_EQ(input.GetButton("Submit"), c.submit) << label;
    EXPECT_EQ(input.GetButtonDown("Cancel"), c.cancel) << label;
    EXPECT_EQ(input.GetButtonDown("Action"), c.action) << label;
    Frame();
    // A press is reported for one frame only, although the control is still held.
    EXPECT_FALSE(input.GetButtonDown("Submit") || input.GetButtonDown("Cancel") || input.GetButtonDown("Action"))
        << label;
    input.QueueReleaseAll();
    Frame();
    EXPECT_EQ(input.GetButtonUp("Submit"), c.submit) << label;
    EXPECT_EQ(input.GetButtonUp("Action"), c.action) << label;
    Frame();
  }
}

TEST_F(AxisButtonTest, ButtonIsUpOnlyWhenItsLastControlLetsGo) {
  // Both keys belong to Submit, so releasing the first leaves the button held and must not report
  // a release.
  Hold({Key::Enter, Key::Space}, true);
  Hold({Key::Enter}, false);
  EXPECT_TRUE(input.GetButton("Submit"));
  EXPECT_FALSE(input.GetButtonUp("Submit"));
  Hold({Key::Space}, false);
  EXPECT_TRUE(input.GetButtonUp("Submit"));
  EXPECT_FALSE(input.GetButton("Submit"));
}

TEST_F(AxisButtonTest, AxisNamesWorkAsButtonsAndTheStickPressesThemPastHalfway) {
  Hold({Key::Down}, true);
  EXPECT_TRUE(input.GetButtonDown("Vertical"));
  Hold({Key::Down}, false);
  EXPECT_TRUE(input.GetButtonUp("Vertical"));

  const struct {
    float stick;
    bool down, held, up;
  } frames[] = {{0.3f, false, false, false}, {0.6f, true, true, false}, {0.9f, false, true, false},
                {0.55f, false, true, false}, {0.2f, false, false, true},  {-0.7f, true, true, false}};
  for (const auto& f : frames) {
    input.QueueGamepadAxis(GamepadAxis::LeftY, f.stick);
    Frame();
    EXPECT_EQ(input.GetButtonDown("Vertical"), f.down) << f.stick;
    EXPECT_EQ(input.GetButton("Vertical"), f.held) << f.stick;
    EXPECT_EQ(input.GetButtonUp("Vertical"), f.up) << f.stick;
  }
}

TEST_F(AxisButtonTest, VirtualPressesActInTheCurrentFrame) {
  Frame();
  input.PressVirtualButton("Submit");
  EXPECT_TRUE(input.GetButtonDown("Submit")) << "pressed during the frame, read in the same frame";
  EXPECT_TRUE(input.GetButton("Submit"));
  // Pressing again while already held is not a new press, and the single release below is enough
  // to undo both.
  input.PressVirtualButton("Submit");
  Frame();
  EXPECT_FALSE(input.GetButtonDown("Submit"));
  EXPECT_TRUE(input.GetButton("Submit"));
  input.ReleaseVirtualButton("Submit");
  EXPECT_TRUE(input.GetButtonUp("Submit"));
  EXPECT_FALSE(input.GetButton("Submit"));
  Frame();
  EXPECT_FALSE(input.GetButtonUp("Submit"));

  // Pressed and let go within one frame (a quick click): a press now, a release next frame.
  input.PressVirtualButton("Action");
  // The release is put off to the next frame. If it took effect now, code that reads held buttons
  // would miss the click.
  input.ReleaseVirtualButton("Action");
  EXPECT_TRUE(input.GetButtonDown("Action"));
  EXPECT_TRUE(input.GetButton("Action"));
  Frame();
  EXPECT_TRUE(input.GetButtonUp("Action"));
  EXPECT_FALSE(input.GetButton("Action"));

  // A virtual press of an axis name pushes it to its positive side.
  input.PressVirtualButton("Horizontal");
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  input.QueueKey(Key::Left, true);
  Frame();
  // The virtual press still holds the positive side, so it and the Left key cancel out.
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
}

TEST_F(AxisButtonTest, UnknownNamesReadReleasedWithOneWarningEach) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(input.GetAxis("Jump"), 0);
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    input.PressVirtualButton("Jump");
    EXPECT_FALSE(input.GetButton("Jump"));
    Frame();
  }
  EXPECT_FALSE(input.GetButton("Fire"));
  // Two unknown names were used, "Jump" many times and "Fire" once, so the warning is given once
  // per name and not once per call or frame.
  EXPECT_EQ(WarningCount(), 2);
  EXPECT_EQ(engine::Log::Texts().front(), "Input: no axis or button is named \"Jump\"; it reads as 0 and released");
}

TEST_F(AxisButtonTest, AddedAndReplacedBindings) {
  engine::InputBinding pause;
  pause.name = "Pause";
  pause.positiveKeys = {Key::P};
  input.SetBinding(pause);
  engine::InputBinding action;
  action.name = "Action";
  action.positiveKeys = {Key::E};
  // Setting a binding under an existing name replaces it whole, so Action loses its earlier keys
  // instead of gaining E beside them.
  input.SetBinding(action);
  Hold({Key::P, Key::Space}, true);
  EXPECT_TRUE(input.GetButtonDown("Pause"));
  EXPECT_FALSE(input.GetButton("Action")) << "Space no longer belongs to Action";
  Hold({Key::E}, true);
  EXPECT_TRUE(input.GetButtonDown("Action"));
  ASSERT_NE(input.FindBinding("Pause"), nullptr);
  // Looking up a binding that does not exist gives null without a warning, which the count below
  // confirms.
  EXPECT_EQ(input.FindBinding("Nothing"), nullptr);
  EXPECT_EQ(WarningCount(), 0);
}

}  // namespace
}  // namespace inputtest
