// Animation clips: reading curves and events, sampling position, rotation and scale at keys and
// between them, and the events a stretch of play time crosses.
#include <gtest/gtest.h>

#include <limits>

#include "AnimFixtures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace animtest {
namespace {

using engine::AnimationClip;
using engine::Quaternion;
using engine::Vector3;

// Builds animation clips from JSON text and checks what they do to a small object tree and which
// events they report for a stretch of play time. ReadClip turns text into a clip for the tests
// that need a good one, and CrossedOperations reduces collected events to their operation names in
// the order they came. The fixture supplies the Root, Body and Head objects that sampling writes
// to, so the sampling tests read their results back from the transforms. The tests at the end need
// no world: they call the reader directly and compare its error text or the stored events.
AnimationClip ReadClip(const std::string& json) {
  AnimationClip clip;
  std::string error;
  // The parse error is streamed into the failure message. As an EXPECT it does not stop the test,
  // so after a refused clip the checks that follow run on whatever the clip holds and may fail as
  // well.
  EXPECT_TRUE(AnimationClip::FromValue(engine::Value::parse(json), "Test", clip, error)) << error;
  return clip;
}

// The stretch runs from one play time to another, not wrapped to the clip's length, so a looping
// clip can be asked about 0.8 to 1.6. The names are copied out of the events, which lets a test
// compare a plain list and see the order as well as the content.
std::vector<std::string> CrossedOperations(const AnimationClip& clip, double from, double to, bool fromInclusive,
                                           bool loop) {
  std::vector<const engine::AnimationEvent*> events;
  clip.CollectCrossedEvents(from, to, fromInclusive, loop, events);
  std::vector<std::string> names;
  for (const auto* event : events) names.push_back(event->operation);
  return names;
}

// Member order matters here: the world must exist before it creates Root, and each child needs its
// parent already made. The three objects form the path Root, Body, Head that curve paths refer to.
// GoogleTest builds a new fixture for each test, so a pose left by one test does not reach the
// next.
class AnimationClipTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFixtureTypes(); }

  engine::World world;
  engine::Object& root = world.CreateObject("Root");
  engine::Object& body = world.CreateObject("Body", &root);
  engine::Object& head = world.CreateObject("Head", &body);
};

TEST_F(AnimationClipTest, PositionAndScaleInterpolateLinearlyAndHoldOutsideTheKeys) {
  const AnimationClip clip = ReadClip(R"({"curves": [
      {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, -2]},
                                        {"time": 3, "value": [2, 0, -2]}]},
      {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 2, "value": [3, 1, 0]}]}]})");
  // No length is given, so it comes from the latest key: the position curve ends at 3 while the
  // scale curve ends at 2.
  EXPECT_FLOAT_EQ(clip.Length(), 3);
  struct Case {
    float time;
    Vector3 position;
    Vector3 scale;
  };
  // At 0.5 the position is halfway between its first two keys, but the scale is only a quarter of
  // the way to its key at 2: 1 + 0.25 * 2 = 1.5 in x and 1 - 0.25 = 0.75 in z. At 2 the position
  // lies halfway between the keys at 1 and 3, giving y = 2. Times -1 and 9 fall outside the keys
  // and take the first and last values.
  const Case cases[] = {{0, {0, 0, 0}, {1, 1, 1}},       {0.5f, {1, 2, -1}, {1.5f, 1, 0.75f}},
                        {1, {2, 4, -2}, {2, 1, 0.5f}},    {2, {2, 2, -2}, {3, 1, 0}},
                        {3, {2, 0, -2}, {3, 1, 0}},       {-1, {0, 0, 0}, {1, 1, 1}},
                        {9, {2, 0, -2}, {3, 1, 0}}};
  for (const Case& c : cases) {
    clip.Sample(c.time, root);
    EXPECT_EQ(root.GetTransform().LocalPosition(), c.position) << "at " << c.time;
    EXPECT_EQ(root.GetTransform().LocalScale(), c.scale) << "at " << c.time;
  }
}

TEST_F(AnimationClipTest, EulerKeysTurnAngleByAngleAndQuaternionKeysAlongTheShorterArc) {
  // The number of values picks the kind of rotation key: three are Euler angles in degrees, four
  // are a quaternion. The head's second key is a quarter turn about y, as sin 45 and cos 45
  // degrees are both 0.7071068.
  const AnimationClip clip = ReadClip(R"({"curves": [
      {"path": "Body", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 360, 0]}]},
      {"path": "Body/Head", "property": "rotation",
       "keys": [{"time": 0, "value": [0, 0, 0, 1]}, {"time": 1, "value": [0, 0.7071068, 0, 0.7071068]}]}]})");
  struct Case {
    float time;
    float bodyYaw;
    float headYaw;
  };
  // The body must pass through 90, 180 and 270 degrees. Blending quaternions would lose that turn,
  // because 0 and 360 degrees are the same orientation; for the same reason the case at time 1
  // expects a yaw of 0. The head moves evenly along its quarter turn, so 0.25 gives 22.5 degrees.
  const Case cases[] = {{0, 0, 0}, {0.25f, 90, 22.5f}, {0.5f, 180, 45}, {0.75f, 270, 67.5f}, {1, 0, 90}};
  for (const Case& c : cases) {
    clip.Sample(c.time, root);
    EXPECT_EQ(body.GetTransform().LocalRotation(), Quaternion::Euler(0, c.bodyYaw, 0)) << "at " << c.time;
    EXPECT_EQ(head.GetTransform().LocalRotation(), Quaternion::Euler(0, c.headYaw, 0)) << "at " << c.time;
  }
  EXPECT_EQ(root.GetTransform().LocalRotation(), Quaternion::Identity()) << "the root has no curve";
}

TEST_F(AnimationClipTest, OneAxisCurvesKeepTheOtherAxes) {
  // The pose is set before sampling because the axes without a curve must come from the object
  // itself. The start values differ from the defaults, so a sample that reset the other axes to 0
  // or 1 would show up.
  root.GetTransform().SetLocalPosition({5, 1, 7});
  root.GetTransform().SetLocalEulerAngles({10, 0, 0});
  root.GetTransform().SetLocalScale({2, 2, 2});
  const AnimationClip clip = ReadClip(R"({"curves": [
      {"property": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": -2}]},
      {"property": "rotation.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
      {"property": "scale.z", "keys": [{"time": 0, "value": 1}]}]})");
  // Halfway through, y goes from 0 to -1 and yaw from 0 to 45 degrees, while the pitch of 10
  // stays. The scale curve has a single key, which holds its value of 1 at this time too.
  clip.Sample(0.5f, root);
  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(5, -1, 7));
  EXPECT_EQ(root.GetTransform().LocalRotation(), Quaternion::Euler(10, 45, 0));
  EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(2, 2, 1));
}

TEST_F(AnimationClipTest, PathsNameChildrenByNameAndMissingOnesFindNothing) {
  // An empty path means the starting object, which is how a curve without a path animates the
  // root. Each part of a path is looked up among direct children, so "Head" alone is not found
  // from the root although it exists deeper down.
  EXPECT_EQ(AnimationClip::FindByPath(root, ""), &root);
  EXPECT_EQ(AnimationClip::FindByPath(root, "Body"), &body);
  EXPECT_EQ(AnimationClip::FindByPath(root, "Body/Head"), &head);
  EXPECT_EQ(AnimationClip::FindByPath(root, "Head"), nullptr);
  EXPECT_EQ(AnimationClip::FindByPath(root, "Body/Hand"), nullptr);
}

TEST_F(AnimationClipTest, ClipTimeWrapsWhenLoopingAndHoldsAtTheEndOtherwise) {
  // A clip with neither curves nor events is valid when it states its length. With length 2, a
  // play time of 2.5 becomes 0.5 when looping and 2 when not.
  const AnimationClip clip = ReadClip(R"({"length": 2})");
  EXPECT_FLOAT_EQ(clip.ClipTime(0.5, true), 0.5f);
  EXPECT_FLOAT_EQ(clip.ClipTime(2.5, true), 0.5f);
  EXPECT_FLOAT_EQ(clip.ClipTime(2.5, false), 2);
  EXPECT_FLOAT_EQ(clip.ClipTime(1.5, false), 1.5f);
}

TEST_F(AnimationClipTest, CrossedEventsLieInTheHalfOpenStretchAndRepeatEveryLoop) {
  // The events are listed out of time order on purpose, and the expected lists below are in time
  // order. Start and End sit on the two edges of the clip, where loops meet.
  const AnimationClip clip = ReadClip(R"({"length": 1, "events": [
      {"time": 0.9, "operation": "Late"}, {"time": 0, "operation": "Start"}, {"time": 0.5, "operation": "Mid"},
      {"time": 1, "operation": "End"}]})");
  using Names = std::vector<std::string>;
  // The end of a stretch belongs to it and its start does not, unless fromInclusive is set.
  // Consecutive frames can then share a boundary without raising an event twice, and the flag lets
  // the first frame catch an event at time 0.
  EXPECT_EQ(CrossedOperations(clip, 0, 0.5, true, false), (Names{"Start", "Mid"}));
  EXPECT_EQ(CrossedOperations(clip, 0, 0.5, false, false), (Names{"Mid"}));
  EXPECT_EQ(CrossedOperations(clip, 0.5, 0.9, false, false), (Names{"Late"}));
  EXPECT_EQ(CrossedOperations(clip, 0.9, 5, false, false), (Names{"End"})) << "a clip that does not loop ends";
  // In play time the events fall at 0.9, 1, 1 and 1.5: End closes the first loop before Start
  // opens the second.
  EXPECT_EQ(CrossedOperations(clip, 0.8, 1.6, false, true), (Names{"Late", "End", "Start", "Mid"}))
      << "a loop's end and the next loop's start share a time";
  EXPECT_EQ(CrossedOperations(clip, 0.95, 2.95, false, true),
            (Names{"End", "Start", "Mid", "Late", "End", "Start", "Mid", "Late"}));
  EXPECT_TRUE(CrossedOperations(clip, 0.6, 0.6, false, true).empty());
}

// A looping clip whose stretch of play spans more loops than a frame may raise: a tiny length, a
// huge speed, or a short clip late in a long play, where a loop index kept in a double no longer
// grows by 1. Each stays within the frame's bound of events and raises the latest loops' events.
TEST_F(AnimationClipTest, AStretchOfCountlessLoopsRaisesABoundedNumberOfEvents) {
  constexpr size_t kMaxEventsPerFrame = 1000;
  struct Case {
    const char* length;
    double from;
    double to;
  };
  const Case cases[] = {
      {"1e-30", 0, 1.0 / 60},          // a tiny length, first frame
      {"1", 0, 1e30 / 60},             // a huge speed, first frame
      {"1e-13", 800, 800 + 1.0 / 60},  // past 2^53 loops
      {"1e-30", 1e10, 1e10 + 1},       // loop indexes far beyond 2^53
      {"0.001", 0, 0.5},               // 500 loops of two events: exactly the bound
  };
  for (const Case& c : cases) {
    const AnimationClip clip = ReadClip(std::string(R"({"loop": true, "length": )") + c.length +
                                        R"(, "events": [{"time": 0, "operation": "A"}, {"time": 0, "operation": "B"}]})");
    const std::vector<std::string> crossed = CrossedOperations(clip, c.from, c.to, true, true);
    // Both checks are needed: the bound alone would also pass if a long stretch raised nothing at
    // all.
    EXPECT_LE(crossed.size(), kMaxEventsPerFrame) << c.length << " from " << c.from;
    EXPECT_FALSE(crossed.empty()) << c.length << " from " << c.from;
  }
  const AnimationClip clip = ReadClip(R"({"loop": true, "length": 1, "events": [{"time": 0.5, "operation": "Mid"}]})");
  // The stretch holds 5000 loops with one event each, five times the bound, so the count must be
  // cut to exactly 1000.
  EXPECT_EQ(CrossedOperations(clip, 0, 5000, false, true).size(), kMaxEventsPerFrame)
      << "the last loops of a long stretch are raised, up to the bound";
  EXPECT_TRUE(CrossedOperations(clip, 0, std::numeric_limits<double>::infinity(), false, true).empty())
      << "an endless stretch raises nothing";
}

TEST(AnimationClipDataTest, FaultyClipsAreRefusedWithThePlaceOfTheFault) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each message begins with the path to the fault, with indexes counted from 0, and must match
  // word for word. The row with "key" also lacks "keys", yet expects the unknown key to be named,
  // so a misspelling is reported ahead of the missing entry it causes. Values such as 1e39 are
  // valid JSON numbers but exceed the largest float, about 3.4e38. An event beyond the end is a
  // fault when the length is stated.
  const Case cases[] = {
      {R"([])", "a clip is an object"},
      {R"({"length": -1})", "\"length\" must be above 0"},
      {R"({"length": 0})", "\"length\" must be above 0"},
      {R"({"length": 1e-50})", "\"length\" must be above 0"},  // 0 once it is a float
      {R"({"length": 1e39})", "\"length\" must be a finite number within the range of a float"},
      {R"({"l7ngth": 2, "loop": true})", "unknown key \"l7ngth\""},
      {R"({"curves": [{"property": "position", "key": [{"time": 0, "value": [0, 0, 0]}]}]})",
       "curves[0]: unknown key \"key\""},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0], "ease": "in"}]}]})",
       "curves[0]: keys[0]: unknown key \"ease\""},
      {R"({"curves": [{"property": "position", "keys": [{"time": 1e39, "value": [0, 0, 0]}]}]})",
       "curves[0]: keys[0]: \"time\" must be a finite number within the range of a float"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [1e39, 0, 0]}]}]})",
       "curves[0]: keys[0]: \"value\" must be a list of 3 numbers"},
      {R"({"curves": [{"property": "position.y", "keys": [{"time": 0, "value": -1e39}]}]})",
       "curves[0]: keys[0]: \"value\" must be a number for a single axis"},
      {R"({"events": [{"time": 0, "operation": "Step", "arg": 1}]})", "events[0]: unknown key \"arg\""},
      {R"({"curves": [{"property": "colour", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
       "curves[0]: \"property\" \"colour\" is not position, rotation or scale (with .x, .y or .z)"},
      {R"({"curves": [{"property": "position.w", "keys": [{"time": 0, "value": 1}]}]})",
       "curves[0]: \"property\" \"position.w\" names no axis x, y or z"},
      {R"({"curves": [{"property": "position", "keys": []}]})", "curves[0]: a curve needs at least one key"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}]})",
       "curves[0]: keys[1]: key times must start at 0 or later and increase"},
      {R"({"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]})",
       "curves[0]: keys[0]: \"value\" must be a list of 3 numbers"},
      {R"({"curves": [{"property": "position.x", "keys": [{"time": 0, "value": [1, 1, 1]}]}]})",
       "curves[0]: keys[0]: \"value\" must be a number for a single axis"},
      {R"({"curves": [{"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0, 1]}, {"time": 1, "value": [0, 90, 0]}]}]})",
       "curves[0]: keys[1]: rotation keys mix Euler angles and quaternions"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0}]}]})", "curves[0]: keys[0]: \"value\" is missing"},
      {R"({"events": [{"time": 0.5}]})", "events[0]: \"operation\" is missing"},
      {R"({"length": 1, "events": [{"time": 1.5, "operation": "Step"}]})",
       "events[0]: \"time\" 1.5 lies beyond the clip's length 1"},
      {R"({"events": [{"time": 0, "operation": "Step", "argument": [1]}]})",
       "events[0]: \"argument\" must be true or false, a number or a text"},
  };
  for (const Case& c : cases) {
    AnimationClip clip;
    std::string error;
    EXPECT_FALSE(AnimationClip::FromValue(engine::Value::parse(c.json), "Bad", clip, error)) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
}

TEST(AnimationClipDataTest, EventsKeepTheirArgumentsAndSortByTime) {
  AnimationClip clip;
  std::string error;
  ASSERT_TRUE(AnimationClip::FromValue(engine::Value::parse(R"({"loop": true, "events": [
      {"time": 0.75, "operation": "Say", "argument": "hello"}, {"time": 0.25, "operation": "Add", "argument": 2},
      {"time": 0.25, "operation": "Scale", "argument": 0.5}, {"time": 0.5, "operation": "Switch", "argument": true},
      {"time": 1, "operation": "Plain"}]})"),
                                       "Walk", clip, error))
      << error;
  EXPECT_EQ(clip.Name(), "Walk");
  EXPECT_TRUE(clip.Loop());
  // With no stated length and no curves, the event at time 1 sets the length, so it lies exactly
  // on the clip's end and is still accepted.
  EXPECT_FLOAT_EQ(clip.Length(), 1) << "the last event time";
  ASSERT_EQ(clip.Events().size(), 5u);
  // Sorted by time the order is Add, Scale, Switch, Say, Plain. The JSON type decides the
  // argument's type: 2 stays an integer, 0.5 becomes a float, and an event without an argument
  // holds an empty one.
  EXPECT_EQ(clip.Events()[0].argument, engine::Argument(2));
  EXPECT_EQ(clip.Events()[1].argument, engine::Argument(0.5f)) << "equal times keep their data order";
  EXPECT_EQ(clip.Events()[2].argument, engine::Argument(true));
  EXPECT_EQ(clip.Events()[3].argument, engine::Argument(std::string("hello")));
  EXPECT_EQ(clip.Events()[4].argument, engine::Argument());
}

}  // namespace
}  // namespace animtest
