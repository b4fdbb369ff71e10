// The animator's playback: time under the playback speed, the poses its clips give the object and
// its children, and animation events, each fired exactly once when play crosses it.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimFixtures.h"

namespace animtest {
namespace {

using engine::Animator;
using engine::Vector3;
using Calls = std::vector<std::string>;

using AnimatorPlaybackTest = AnimatorFixture;

// One looping second: x runs 0 -> 1, with marks at the start and a quarter in.
constexpr const char* kSlide = R"({"length": 1, "loop": true,
  "curves": [{"property": "position.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}],
  "events": [{"time": 0, "operation": "Mark", "argument": "Start"},
             {"time": 0.25, "operation": "Mark", "argument": "Quarter"}]})";

// Frames here last 1/60 second unless a test passes another duration, so on this one-second clip
// 30 frames at speed 1 give a normalized time of 0.5.
TEST_F(AnimatorPlaybackTest, PlaybackSpeedScalesTimeAndZeroFreezesTimeAndEvents) {
  Animator& animator = Make(R"({"clips": {"Slide": )" + std::string(kSlide) + R"(},
    "parameters": [{"name": "Stop", "type": "trigger"}],
    "layers": [{"states": [{"name": "Slide", "clip": "Slide"}, {"name": "Still", "clip": "Slide"}],
      "transitions": [{"from": "Slide", "to": "Still", "conditions": [{"parameter": "Stop"}]}]}]})");
  animator.speed = 0;
  Frames(60);
  EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0);
  EXPECT_TRUE(listener->calls.empty()) << "not even the event at the start";
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0) << "held on the first pose";

  animator.speed = 1;
  Frames(30);
  EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.5f, 1e-4);
  EXPECT_EQ(listener->calls, (Calls{"Start", "Quarter"}));

  animator.speed = 2;
  // Six frames at double speed add 6/60 * 2 = 0.2, taking the time from 0.5 to 0.7. No event lies
  // in that stretch.
  Frames(6);
  EXPECT_NEAR(animator.GetNormalizedTime(), 0.7f, 1e-4);

  animator.speed = 0;
  animator.SetTrigger("Stop");
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Still") << "parameters still switch states while time stands";
  // Still plays the same clip from its beginning, so x drops from 0.7 to 0 even though time
  // stands.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0);
  // Entering Still does not fire its event at time 0 while the speed is 0, so the count stays at
  // the two earlier calls.
  EXPECT_EQ(listener->calls.size(), 2u);
}

// A looping clip far shorter than a frame (or played far faster) raises a bounded number of events
// each frame instead of one per loop, and the pose and time stay usable.
TEST_F(AnimatorPlaybackTest, ATinyLoopOrAHugeSpeedRaisesBoundedEventsEachFrame) {
  constexpr int kMaxEventsPerFrame = 1000;
  struct Case {
    const char* length;
    const char* stateSpeed;
    float animatorSpeed;
  };
  // In the first two cases one frame spans about 1.7e28 loops, too many for a 64-bit counter. The
  // third multiplies two speeds to 3e68, beyond the range of a float. The last gives about 1.7e11
  // loops, which overflows 32 bits but not 64.
  const Case cases[] = {{"1e-30", "1", 1}, {"1", "1e30", 1}, {"1", "1e30", 3e38f}, {"1e-13", "1", 1}};
  for (const Case& c : cases) {
    // A new world for each case starts the total at zero, so the limit below can be counted from
    // the first frame.
    engine::World fresh;
    engine::Object& piece = fresh.CreateObject("Piece");
    Listener& counter = *piece.AddComponent<Listener>();
    Animator& animator = *piece.AddComponent<Animator>();
    animator.SetController(MakeController(std::string(R"({"clips": {"Spin": {"loop": true, "length": )") + c.length +
                                          R"(, "events": [{"time": 0, "operation": "Add", "argument": 1}]}},
      "layers": [{"states": [{"name": "Spin", "clip": "Spin", "speed": )" + c.stateSpeed + "}]}]}"));
    animator.speed = c.animatorSpeed;
    for (int frame = 1; frame <= 3; ++frame) {
      fresh.Step(1.0f / 60.0f);
      // The total adds up over frames, so the limit grows with it: 1000 after the first frame,
      // 3000 after the third.
      EXPECT_LE(counter.total, frame * kMaxEventsPerFrame) << c.length << " at speed " << c.stateSpeed;
    }
    // The upper limit alone would also pass if no event fired, so this asks for at least one.
    EXPECT_GT(counter.total, 0) << c.length << " at speed " << c.stateSpeed;
    EXPECT_EQ(animator.GetCurrentStateName(), "Spin");
  }
}

TEST_F(AnimatorPlaybackTest, TimeScaleZeroHoldsTheAnimationToo) {
  Animator& animator = Make(R"({"clips": {"Slide": )" + std::string(kSlide) + R"(},
    "layers": [{"states": [{"name": "Slide", "clip": "Slide"}]}]})");
  Frames(6);
  world.GetTime().SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(animator.GetNormalizedTime(), 0.1f, 1e-4) << "the new time scale holds from the frame after the change";
  // Sixty unscaled frames are exactly one loop of this clip, so a wrapped pose would look the same
  // whether time stopped or ran on. The event list tells them apart: running on would add Quarter
  // and another Start.
  EXPECT_EQ(listener->calls, (Calls{"Start"}));
}

TEST_F(AnimatorPlaybackTest, StatesPoseTheObjectAndItsChildrenFromTheirClips) {
  // The fixture's object pointer is moved to a new object that has a child. Curves find their
  // target by path below the animator's object, and a curve without a path drives that object
  // itself.
  object = &world.CreateObject("Police");
  engine::Object& body = world.CreateObject("Body", object);
  Animator& animator = *object->AddComponent<Animator>();
  animator.SetController(MakeController(R"({
    "parameters": [{"name": "Down", "type": "trigger"}],
    "clips": {
      "Up": {"curves": [{"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
      "Sink": {"curves": [
        {"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, -2, 0]}]},
        {"path": "Body", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 180, 0]}]},
        {"path": "Body/Lid", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [0, 0, 0]}]},
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}]}},
    "layers": [{"states": [{"name": "Up", "clip": "Up"}, {"name": "Sink", "clip": "Sink"}],
      "transitions": [{"from": "Up", "to": "Sink", "conditions": [{"parameter": "Down"}]}]}]})"));
  // A position no clip contains, so the zero after one frame can come only from the Up clip
  // writing over it.
  body.GetTransform().SetLocalPosition({4, 4, 4});
  Frames(1);
  EXPECT_EQ(body.GetTransform().LocalPosition(), Vector3(0, 0, 0));

  animator.SetTrigger("Down");
  // The trigger is used in the first of these frames, and that frame already counts as play in
  // Sink. Thirty frames therefore reach exactly half a second: half of -2, of 180 degrees and of
  // the growth from 1 to 2.
  Frames(30);
  EXPECT_EQ(body.GetTransform().LocalPosition(), Vector3(0, -1, 0));
  EXPECT_EQ(body.GetTransform().LocalRotation(), engine::Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  Frames(60);
  EXPECT_EQ(body.GetTransform().LocalPosition(), Vector3(0, -2, 0)) << "a clip that does not loop holds its end";
  EXPECT_LT(body.GetTransform().Position().y, 0) << "the model is below the floor";
  // The missing child is reported once although Sink plays for 90 frames, and its other curves
  // still move the body and the root.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "Police (Animator): clip \"Sink\" animates \"Body/Lid\", which is not below this object; "
                            "that curve is skipped"}));
}

TEST_F(AnimatorPlaybackTest, ALoopingStateWrapsItsPose) {
  Make(R"({"clips": {"Slide": )" + std::string(kSlide) + R"(}, "layers": [{"states": [{"name": "Slide", "clip": "Slide"}]}]})");
  // 75 frames are 1.25 seconds, one whole loop and a quarter, so x is back at 0.25.
  Frames(75);
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.25f, 1e-4);
}

TEST_F(AnimatorPlaybackTest, EventsFireExactlyOnceInTheFrameThatCrossesThemAtEveryFrameRate) {
  for (const float frameDuration : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    engine::World frameWorld;
    engine::Object& police = frameWorld.CreateObject("Police");
    Listener& marks = *police.AddComponent<Listener>();
    Animator& animator = *police.AddComponent<Animator>();
    animator.SetController(SingleClipController(R"({"length": 1, "loop": true, "events": [
        {"time": 0, "operation": "Mark", "argument": "Start"}, {"time": 0.25, "operation": "Mark", "argument": "Quarter"},
        {"time": 0.5, "operation": "Mark", "argument": "Half"}, {"time": 0.9, "operation": "Mark", "argument": "Late"}]})"));
    // 2.6 seconds lies after the Half of the third loop at 2.5 and before its Late at 2.9, which
    // gives eleven events at every rate.
    const int frames = static_cast<int>(std::ceil(2.6 / frameDuration));
    for (int i = 0; i < frames; ++i) frameWorld.Step(frameDuration);

    EXPECT_EQ(marks.calls, (Calls{"Start", "Quarter", "Half", "Late", "Start", "Quarter", "Half", "Late", "Start",
                                  "Quarter", "Half"}))
        << "frame " << frameDuration;
    // The times run on across loops, one for each expected call: Quarter of the second loop is at
    // 1.25.
    const double eventTimes[] = {0, 0.25, 0.5, 0.9, 1, 1.25, 1.5, 1.9, 2, 2.25, 2.5};
    // A wrong number of calls is reported above but does not stop the test, so both sizes bound
    // the index.
    for (size_t i = 0; i < marks.callTimes.size() && i < std::size(eventTimes); ++i) {
      // The frame that ends at callTime played (callTime - frameDuration, callTime].
      EXPECT_LE(eventTimes[i], marks.callTimes[i] + 1e-4) << "event " << i << ", frame " << frameDuration;
      // At 1/30 second, the event at 0.25 belongs to the frame from 0.2333 to 0.2667. The small
      // tolerance also admits the event at 0, which sits right on the open start of the first
      // frame.
      EXPECT_GT(eventTimes[i], marks.callTimes[i] - frameDuration - 1e-4) << "event " << i << ", frame " << frameDuration;
    }
  }
}

TEST_F(AnimatorPlaybackTest, AFrameThatCrossesTheLoopWrapFiresTheEndThenTheStart) {
  Make(R"({"clips": {"Clip": {"length": 1, "loop": true, "events": [
      {"time": 0.05, "operation": "Mark", "argument": "Early"}, {"time": 0.95, "operation": "Mark", "argument": "Late"}]}},
    "layers": [{"states": [{"name": "Play", "clip": "Clip"}]}]})");
  // The frames end at 0.3, 0.6, 0.9 and 1.2. The last one crosses Late at 0.95 and then, past the
  // wrap, Early at 1.05, so the order of calls must follow play and not the order in the clip.
  Frames(4, 0.3f);
  EXPECT_EQ(listener->calls, (Calls{"Early", "Late", "Early"}));
  ASSERT_EQ(listener->callTimes.size(), 3u);
  EXPECT_DOUBLE_EQ(listener->callTimes[1], listener->callTimes[2]) << "both in the fourth frame";
}

TEST_F(AnimatorPlaybackTest, AnEventAtTheEndOfAClipThatDoesNotLoopFiresOnce) {
  Make(R"({"clips": {"Clip": {"length": 0.5, "events": [{"time": 0.5, "operation": "Add", "argument": 2}]}},
    "layers": [{"states": [{"name": "Play", "clip": "Clip"}]}]})");
  // Play reaches the end after 30 frames and rests on the event's time for the other 150, which
  // must not fire it again.
  Frames(180);
  EXPECT_EQ(listener->calls, (Calls{"Add 2"}));
}

TEST_F(AnimatorPlaybackTest, AnEventStartsAgainWhenItsStateIsEnteredAgain) {
  Animator& animator = Make(R"({"parameters": [{"name": "Again", "type": "trigger"}],
    "clips": {"Clip": {"length": 1, "events": [{"time": 0, "operation": "Mark", "argument": "Begin"}]}},
    "layers": [{"states": [{"name": "A", "clip": "Clip"}, {"name": "B", "clip": "Clip"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Again"}]}]}]})");
  // Ten frames are a sixth of the clip, and the clip does not loop, so each Begin can come only
  // from entering a state: the start in A, the transition to B and the jump back to A.
  Frames(10);
  animator.SetTrigger("Again");
  Frames(10);
  animator.Play("A");
  Frames(10);
  EXPECT_EQ(listener->calls, (Calls{"Begin", "Begin", "Begin"}));
}

TEST_F(AnimatorPlaybackTest, AnEventWithNoReceiverOrAWrongArgumentWarnsOnceAndTheOthersStillFire) {
  Make(R"({"clips": {"Clip": {"length": 1, "loop": true, "events": [
      {"time": 0.25, "operation": "Mark", "argument": "ok"}, {"time": 0.5, "operation": "Vanish"},
      {"time": 0.75, "operation": "Add", "argument": "many"}]}},
    "layers": [{"states": [{"name": "Play", "clip": "Clip"}]}]})");
  // Three seconds are three loops, so each faulty event is crossed three times but warns once,
  // while the good one arrives every time.
  Frames(180);
  EXPECT_EQ(listener->calls, (Calls{"ok", "ok", "ok"}));
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "Animation event Vanish of clip \"Clip\" found no component with that operation on Police (Object)",
                "Animation event Add of clip \"Clip\" skipped: Police (Listener).Add takes int, not the argument given"}));
}

// Hides its object when an animation event reaches it.
class Hider : public engine::Component {
 public:
  // The operation shares its name with the listener's, so one event reaches both components. The
  // argument is taken only to match the event and is not used.
  void Mark(std::string) { GetObject().SetActive(false); }
};

TEST_F(AnimatorPlaybackTest, AnEventThatHidesItsObjectEndsTheFramesEvents) {
  // Events find their receiver by operation name through the type registry, so the type is
  // registered before an event can reach it.
  engine::TypeRegistry::Instance().Register<Hider>("Hider").Operation("Mark", &Hider::Mark);
  // Both events, at 0.005 and 0.01, fall within the first frame of about 0.0167 seconds. The
  // second is therefore already due when the first hides the object.
  Make(R"({"clips": {"Clip": {"length": 1, "events": [
      {"time": 0.005, "operation": "Mark", "argument": "first"}, {"time": 0.01, "operation": "Mark", "argument": "second"}]}},
    "layers": [{"states": [{"name": "Play", "clip": "Clip"}]}]})");
  object->AddComponent<Hider>();
  // The two further frames show that the second event is dropped and not merely put off to a later
  // frame.
  Frames(3);
  EXPECT_EQ(listener->calls, (Calls{"first"})) << "the listener comes first on the object, the hider after it";
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
}  // namespace animtest
