// Keys over frames: pressed, held and released, system repeat, several changes between two
// frames, releasing everything on focus loss; key names; one input per world.
#include <gtest/gtest.h>

#include "InputFixtures.h"
#include "engine/input/Key.h"

namespace inputtest {
namespace {

using engine::Key;

// Drives an Input by queueing events and running frames on the headless host, then checks what the
// key queries answer after each frame. Queued events change nothing until a frame runs, so the
// tests keep to the order queue, Frame, check. StateOf folds GetKeyDown, GetKeyUp and GetKey into
// one short string, which lets a run of frames be compared as a list of letters. The same route
// covers pointer, touch and gamepad events, keyboard capture and the replay of a recorded queue.
class KeyTest : public InputFixture {
 protected:
  // "D" pressed this frame, "H" held, "U" released this frame, "-" none of these.
  std::string StateOf(Key key) const {
    // No test expects "D?" or "U?", so a key reported as just pressed but not held, or as just
    // released but still held, fails the comparison and shows the contradiction in the message.
    if (input.GetKeyDown(key)) return input.GetKey(key) ? "D" : "D?";
    if (input.GetKeyUp(key)) return input.GetKey(key) ? "U?" : "U";
    return input.GetKey(key) ? "H" : "-";
  }
};

TEST_F(KeyTest, PressHoldRelease) {
  EXPECT_EQ(StateOf(Key::Space), "-");
  input.QueueKey(Key::Space, true);
  EXPECT_EQ(StateOf(Key::Space), "-") << "queued events wait for the next frame";
  Frame();
  EXPECT_EQ(StateOf(Key::Space), "D");
  Frame();
  EXPECT_EQ(StateOf(Key::Space), "H");
  input.QueueKey(Key::Space, false);
  Frame();
  EXPECT_EQ(StateOf(Key::Space), "U");
  Frame();
  EXPECT_EQ(StateOf(Key::Space), "-");
  EXPECT_EQ(StateOf(Key::Enter), "-");
}

TEST_F(KeyTest, SystemRepeatIsNeverAPress) {
  input.QueueKey(Key::Up, true);
  Frame();
  EXPECT_EQ(StateOf(Key::Up), "D");
  for (int i = 0; i < 5; ++i) {
    // The third argument marks a system repeat. Two of them per frame must leave the key simply
    // held, so each of the five frames reads H and none reads D.
    input.QueueKey(Key::Up, true, true);
    input.QueueKey(Key::Up, true, true);
    Frame();
    EXPECT_EQ(StateOf(Key::Up), "H") << "frame " << i;
  }
  // A repeat that arrives without its press (the key went down before the window had focus).
  input.QueueKey(Key::W, true, true);
  Frame();
  EXPECT_EQ(StateOf(Key::W), "-");
}

TEST_F(KeyTest, ChangesBetweenTwoFramesSpreadOverFrames) {
  // All of downs is queued before the first frame; frames[f] is the state expected after frame f
  // of those that follow.
  struct Case {
    const char* name;
    std::vector<bool> downs;
    std::vector<std::string> frames;
  };
  // A key takes one change per frame: press, release, press, release queued together read D, U, D,
  // U and then "-". An event that changes nothing uses up no frame, so the second press of the
  // duplicate is skipped, and a release of an idle key lets the press behind it show at once.
  const Case cases[] = {
      {"tap", {true, false}, {"D", "U", "-"}},
      {"tap twice", {true, false, true, false}, {"D", "U", "D", "U", "-"}},
      {"duplicate press", {true, true, false}, {"D", "U", "-"}},
      {"release of a key not held", {false, true}, {"D", "H"}},
  };
  for (const Case& c : cases) {
    // The cases share one input and one key. Two frames let a key still held show its U and settle
    // to "-", so no case depends on how the one before it ended.
    input.QueueReleaseAll();
    Frame(2);
    for (bool down : c.downs) input.QueueKey(Key::F2, down);
    for (size_t f = 0; f < c.frames.size(); ++f) {
      Frame();
      EXPECT_EQ(StateOf(Key::F2), c.frames[f]) << c.name << ", frame " << f;
    }
  }
}

// A recording hears each event once, as it is queued, though the tap's release waits a frame; the
// events it heard, queued again into a fresh world, give the same frames.
TEST_F(KeyTest, TheQueueListenerHearsEachEventOnceAndItsEventsReplayTheSameFrames) {
  std::vector<engine::Input::Event> heard;
  input.SetQueueListener([&heard](const engine::Input::Event& event) { heard.push_back(event); });
  input.QueueKey(Key::F2, true);
  input.QueueKey(Key::F2, false);
  input.QueuePointer({3, 4}, true);
  input.QueueReleaseAll();
  std::vector<std::string> frames;
  for (int f = 0; f < 3; ++f) {
    Frame();
    // A trailing "p" marks a frame in which the pointer is held, so one string compares key and
    // pointer together.
    frames.push_back(StateOf(Key::F2) + (input.GetPointerButton() ? "p" : ""));
  }
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[1].kind, engine::Input::Event::Kind::Key);
  EXPECT_FALSE(heard[1].down);
  EXPECT_EQ(heard[3].kind, engine::Input::Event::Kind::ReleaseAll);
  // The listener refers to the local vector, while the fixture's input outlives this test body, so
  // it is detached before the vector goes.
  input.SetQueueListener(nullptr);

  engine::World again;
  engine::HeadlessHost againHost{again};
  engine::Input& replayed = again.Module<engine::Input>();
  for (const engine::Input::Event& event : heard) replayed.Queue(event);
  for (int f = 0; f < 3; ++f) {
    againHost.RunFrames(1);
    // StateOf reads the fixture's input, so the state is rebuilt here for the second one. This
    // short form has no H, which is enough because a tap goes from D straight to U.
    const std::string state = replayed.GetKeyDown(Key::F2) ? "D" : replayed.GetKeyUp(Key::F2) ? "U" : "-";
    EXPECT_EQ(state + (replayed.GetPointerButton() ? "p" : ""), frames[f]) << "frame " << f;
  }
}

TEST_F(KeyTest, KeysAreIndependentWithinAFrame) {
  input.QueueKey(Key::A, true);
  input.QueueKey(Key::A, false);
  // The release of A has to wait for the second frame, but it must not hold back the press of B
  // queued behind it.
  input.QueueKey(Key::B, true);
  Frame();
  EXPECT_EQ(StateOf(Key::A), "D");
  EXPECT_EQ(StateOf(Key::B), "D");
  Frame();
  EXPECT_EQ(StateOf(Key::A), "U");
  EXPECT_EQ(StateOf(Key::B), "H");
}

TEST_F(KeyTest, KeysPressedInOneFrameKeepTheOrderTheyWentDown) {
  // A typist on a slow device: "sa" and a repeated "s" land in one frame each.
  input.QueueKey(Key::S, true);
  input.QueueKey(Key::S, false);
  input.QueueKey(Key::A, true);
  input.QueueKey(Key::S, true);
  input.QueueKey(Key::A, false);
  Frame();
  EXPECT_EQ(input.KeysPressed(), (std::vector<Key>{Key::S, Key::A}));
  // The second S waited for its own frame, behind the release of the first.
  Frame();
  // The second frame applies the waiting releases of S and A. KeysPressed lists just the presses
  // of the current frame, so it is empty here.
  EXPECT_EQ(input.KeysPressed(), std::vector<Key>{});
  Frame();
  EXPECT_EQ(input.KeysPressed(), std::vector<Key>{Key::S});
  input.QueueKey(Key::Space, true, true);
  Frame();
  EXPECT_TRUE(input.KeysPressed().empty()) << "a system repeat types nothing";
}

TEST_F(KeyTest, ACapturedKeyboardReadsAsReleasedToAllButTheTextField) {
  input.SetKeyboardCaptured(true);
  input.QueueKey(Key::Digit1, true);
  input.QueueKey(Key::Shift, true);
  Frame();
  EXPECT_FALSE(input.GetKeyDown(Key::Digit1));
  EXPECT_FALSE(input.GetKey(Key::Shift));
  // Capture hides keys from GetKey and GetKeyDown but does not drop their events: GetCapturedKey
  // and KeysPressed still see them, and the held state goes on being tracked underneath.
  EXPECT_TRUE(input.GetCapturedKey(Key::Shift));
  EXPECT_EQ(input.KeysPressed(), (std::vector<Key>{Key::Digit1, Key::Shift}));
  input.SetKeyboardCaptured(false);
  EXPECT_TRUE(input.GetKey(Key::Shift)) << "a key held through the capture reads held after it";
}

TEST_F(KeyTest, ReleaseAllLetsGoOfEverythingHeld) {
  input.QueueKey(Key::Left, true);
  input.QueueKey(Key::Shift, true);
  input.QueueGamepadButton(engine::GamepadButton::A, true);
  input.QueueGamepadAxis(engine::GamepadAxis::LeftX, 1);
  input.QueueTouch(3, engine::TouchPhase::Began, {10, 10});
  Frame();
  input.QueueReleaseAll();
  Frame();
  EXPECT_EQ(StateOf(Key::Left), "U");
  EXPECT_EQ(StateOf(Key::Shift), "U");
  EXPECT_FALSE(input.GetGamepadButton(engine::GamepadButton::A));
  // Neither the Left key nor the stick queued at 1 may leave anything on the axis.
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
  // A cancelled touch stays listed for the frame that cancels it, so its phase can be read. No
  // pointer event was queued, so the pointer release below comes from the touch.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
  EXPECT_TRUE(input.GetPointerButtonUp());
}

TEST_F(KeyTest, ReleaseAllRightAfterAPressStillShowsThePress) {
  input.QueueKey(Key::Escape, true);
  // The release queues behind the press and waits its turn as a single key's release would, giving
  // D and then U.
  input.QueueReleaseAll();
  Frame();
  EXPECT_EQ(StateOf(Key::Escape), "D");
  Frame();
  EXPECT_EQ(StateOf(Key::Escape), "U");
}

TEST(KeyNameTest, NamesReadBackAndIgnoreCase) {
  // Each value from 1 up to Count must survive the trip to its name and back, so two keys sharing
  // a name would fail here.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
  }
  EXPECT_EQ(engine::KeyFromName("Up"), Key::Up);
  EXPECT_EQ(engine::KeyFromName("space"), Key::Space);
  EXPECT_EQ(engine::KeyFromName("F2"), Key::F2);
  EXPECT_EQ(engine::KeyFromName("f12"), Key::F12);
  EXPECT_EQ(engine::KeyFromName("w"), Key::W);
  EXPECT_EQ(engine::KeyFromName("7"), Key::Digit7);
  EXPECT_STREQ(engine::KeyName(Key::Digit0), "0");
  EXPECT_STREQ(engine::KeyName(Key::Enter), "Enter");
  // Unknown and empty names give Key::None, as does "None" itself, so the result alone cannot tell
  // them apart.
  EXPECT_EQ(engine::KeyFromName("Hyper"), Key::None);
  EXPECT_EQ(engine::KeyFromName(""), Key::None);
  EXPECT_EQ(engine::KeyFromName("None"), Key::None);
}

TEST(InputWorldTest, OneInputPerWorldAndAFreshOneForANewWorld) {
  {
    engine::World world;
    engine::Input& input = world.Module<engine::Input>();
    EXPECT_EQ(&world.Module<engine::Input>(), &input);
    input.QueueKey(Key::Space, true);
    engine::HeadlessHost(world).RunFrames(1);
    EXPECT_TRUE(input.GetKey(Key::Space));
  }
  engine::World next;
  engine::Input& input = next.Module<engine::Input>();
  // Space was still held when the first world was destroyed, so a held key here would mean that
  // state leaked between worlds.
  EXPECT_FALSE(input.GetKey(Key::Space));
  input.QueueKey(Key::Space, true);
  engine::HeadlessHost(next).RunFrames(1);
  EXPECT_TRUE(input.GetKeyDown(Key::Space)) << "the new world applies its own input's events";
}

}  // namespace
}  // namespace inputtest
