// Keyboard directions: arrows and W, A, S, D raise their text once per press, never on the
// system's repeat, and only while the component is active and enabled.
#include <gtest/gtest.h>

#include "InputFixtures.h"
#include "engine/input/KeyboardDirections.h"

namespace inputtest {
namespace {

using engine::Key;
using Texts = std::vector<std::string>;

// Each test queues raw key events, lets Frame() deliver them, and reads what the component raised
// into a DirectionSink on another object. Nothing else observes the component, so texts left
// unread by one check show up in the next.
class KeyboardDirectionsTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    sink = world.CreateObject("Agent").AddComponent<DirectionSink>();
    keys = world.CreateObject("Keys").AddComponent<engine::KeyboardDirections>();
    keys->pressed.AddBinding({sink, "Take", {}});
  }

  void Press(Key key) {
    // The release gets a frame of its own, so the key is up again when Press returns and the same
    // key can be pressed anew by the next call.
    input.QueueKey(key, true);
    Frame();
    input.QueueKey(key, false);
    Frame();
  }

  // Reading empties the sink, so a check covers just the texts raised since the check before it.
  Texts Taken() {
    Texts texts = sink->texts;
    sink->texts.clear();
    return texts;
  }

  DirectionSink* sink = nullptr;
  engine::KeyboardDirections* keys = nullptr;
};

TEST_F(KeyboardDirectionsTest, EachDirectionKeyRaisesItsText) {
  const struct {
    Key key;
    const char* text;
  } cases[] = {{Key::Up, "Up"},     {Key::W, "Up"},     {Key::Down, "Down"},   {Key::S, "Down"},
               {Key::Left, "Left"}, {Key::A, "Left"},   {Key::Right, "Right"}, {Key::D, "Right"}};
  for (const auto& c : cases) {
    Press(c.key);
    EXPECT_EQ(Taken(), Texts{c.text}) << engine::KeyName(c.key);
  }
  // Texts pile up in the sink, so a single check after the loop covers all five keys.
  for (Key other : {Key::Space, Key::Enter, Key::Q, Key::E, Key::F2}) Press(other);
  EXPECT_EQ(Taken(), Texts{});
}

TEST_F(KeyboardDirectionsTest, HeldKeyRaisesOnceAndRepeatRaisesNothing) {
  input.QueueKey(Key::Right, true);
  Frame();
  // The third argument marks a system repeat. The key is never released in the loop, so one press
  // followed by 40 repeats must still give a single "Right".
  for (int i = 0; i < 40; ++i) {
    input.QueueKey(Key::Right, true, true);
    Frame();
  }
  EXPECT_EQ(Taken(), Texts{"Right"});
  input.QueueKey(Key::Right, false);
  Frame();
  EXPECT_EQ(Taken(), Texts{});
  Press(Key::Right);
  EXPECT_EQ(Taken(), Texts{"Right"}) << "a new press raises again";
}

TEST_F(KeyboardDirectionsTest, KeysOfOneFrame) {
  input.QueueKey(Key::Up, true);
  input.QueueKey(Key::W, true);
  input.QueueKey(Key::Left, true);
  Frame();
  EXPECT_EQ(Taken(), (Texts{"Up", "Left"})) << "Up and W together are one press of Up";
  input.QueueReleaseAll();
  Frame();
  // A quick tap between two frames still counts once.
  input.QueueKey(Key::Down, true);
  // Press and release are both queued before a frame runs. Three frames leave room for the release
  // to arrive later than the press.
  input.QueueKey(Key::Down, false);
  Frame(3);
  EXPECT_EQ(Taken(), Texts{"Down"});
}

TEST_F(KeyboardDirectionsTest, WorksOnlyWhileActiveAndEnabled) {
  keys->SetEnabled(false);
  // Up and Down are pressed while the component, then its object, is off. A leak from either would
  // stand before "Left" in the one list checked at the end.
  Press(Key::Up);
  keys->SetEnabled(true);
  keys->GetObject().SetActive(false);
  Press(Key::Down);
  keys->GetObject().SetActive(true);
  Press(Key::Left);
  EXPECT_EQ(Taken(), Texts{"Left"});
  EXPECT_NE(engine::TypeRegistry::Instance().Find("KeyboardDirections"), nullptr);
}

}  // namespace
}  // namespace inputtest
