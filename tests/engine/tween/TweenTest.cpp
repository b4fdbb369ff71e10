// Move, rotate and scale tweens: timing, replacement, loops, delays, speed, spaces, stopping and
// the loss of their object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using ::testing::ElementsAre;
using namespace engine;

// Steps worlds through a headless host and compares positions, angles, scales and completion
// frames with values worked out by hand. Starting a tween returns a handle for IsTweenRunning and
// StopTween, while HasTween and StopTweens find tweens by their object. A tween advances as frames
// run, but one without a length, or a From tween's opening jump, takes effect inside the call that
// starts it. After n frames of 1/60 s a linear tween of d seconds has covered n / (60 d) of its
// way: the first move, from x 1 to 5 in 1 s, stands at 3 after 30 frames.
TEST_F(TweenTest, AMoveEndsExactlyOnItsTargetOneDurationAfterTheCall) {
  piece.GetTransform().SetPosition({1, 0, 0});
  std::vector<uint64_t> completedAt;
  const TweenHandle move = MoveTo(piece, {5, 0, 2}, 1.0f, {.onComplete = [&] { completedAt.push_back(Frame()); }});
  EXPECT_TRUE(IsTweenRunning(move));
  EXPECT_TRUE(HasTween(piece, TweenKind::Move));
  EXPECT_FALSE(HasTween(piece, TweenKind::Rotate));

  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 1}));
  RunFrames(29);
  EXPECT_TRUE(IsTweenRunning(move));
  EXPECT_TRUE(completedAt.empty());
  RunFrames(1);
  EXPECT_THAT(completedAt, ElementsAre(60u));
  EXPECT_FALSE(IsTweenRunning(move));
  EXPECT_FALSE(HasTween(piece));
  // Exactly, not within a tolerance: movers test for arrival with a distance of 0.001 and less.
  EXPECT_EQ(piece.GetTransform().Position().x, 5.0f);
  EXPECT_EQ(piece.GetTransform().Position().z, 2.0f);

  RunFrames(30);
  EXPECT_THAT(completedAt, ElementsAre(60u));
}

TEST(TweenFrameRateTest, AOneSecondTweenEndsOnTheFiftiethFrameAtFiftyFramesASecond) {
  // 0.02f is a hair under 0.02: fifty of them add up to a hair under one second.
  World world;
  // The tween has to accept an elapsed time that falls short of its duration by a rounding error,
  // or it would need another frame.
  HeadlessHost host(world, 0.02f);
  Object& piece = world.CreateObject("Piece");
  std::vector<uint64_t> completedAt;
  MoveTo(piece, {1, 0, 0}, 1.0f, {.onComplete = [&] { completedAt.push_back(world.GetTime().FrameCount()); }});
  // One frame more than needed, so that a late completion would be recorded as 51 and fail the
  // check instead of going unseen.
  host.RunFrames(51);
  EXPECT_THAT(completedAt, ElementsAre(50u));
}

TEST_F(TweenTest, AZeroDurationTweenAppliesItsEndInTheCallThatStartsIt) {
  int completions = 0;
  const auto count = [&] { ++completions; };

  const TweenHandle move = MoveTo(piece, {2, 0, 4}, 0.0f, {.onComplete = count});
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{2, 0, 4}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsTweenRunning(move));
  RotateTo(piece, {0, 90, 0}, 0.0f, {.onComplete = count});
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 90, 0}));
  ScaleTo(piece, {2, 2, 2}, 0.0f, {.onComplete = count});
  EXPECT_EQ(piece.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  // A speed tween to where the object already stands has no way to go.
  MoveTo(piece, {2, 0, 4}, TweenSpeed{1.5f}, {.onComplete = count});
  // One completion each from the move, the turn, the scale and the speed move, with no frame run
  // in between.
  EXPECT_EQ(completions, 4);
  EXPECT_FALSE(HasTween(piece));
  EXPECT_EQ(Frame(), 0u);

  // With a delay, the end is applied when the delay has passed.
  MoveTo(piece, {0, 0, 0}, 0.0f, {.delay = 0.5f, .onComplete = count});
  // The delay of 0.5 s is 30 frames, so after 29 the object must still stand at its old place.
  RunFrames(29);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{2, 0, 4}));
  RunFrames(1);
  EXPECT_EQ(piece.GetTransform().Position(), Vector3::Zero());
  EXPECT_EQ(completions, 5);
}

TEST_F(TweenTest, ANewRotateTweenReplacesTheRunningOneAndLeavesOtherKinds) {
  int firstCompletions = 0;
  RotateTo(piece, {0, 90, 0}, 1.0f, {.onComplete = [&] { ++firstCompletions; }});
  MoveTo(piece, {0, 0, 6}, 1.0f);
  RunFrames(30);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 45, 0}));

  // The second turn starts from where the first left the piece.
  const TweenHandle second = RotateTo(piece, {0, 180, 0}, 0.5f);
  RunFrames(15);
  // Halfway from 45 to 180 is 45 + 67.5 = 112.5. A second turn that started from 0 again would
  // read 90 here.
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 112.5f, 0}));
  RunFrames(15);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 180, 0}));
  EXPECT_FALSE(IsTweenRunning(second));
  // The move has had its 60 frames by now, so replacing the turn neither stopped nor restarted it.
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{0, 0, 6}));
  // Runs well past frame 60, when the replaced turn would have completed.
  RunFrames(60);
  EXPECT_EQ(firstCompletions, 0);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 180, 0}));
}

// The tweens are found by their object: one started before others finished and left the list is
// still the one a new tween of its kind replaces, and the one a stop ends.
TEST_F(TweenTest, AnObjectsTweensAreFoundAfterOthersHaveFinishedAndLeft) {
  Object& other = world.CreateObject("Other");
  int turnCompletions = 0;
  RotateTo(piece, {0, 90, 0}, 1.0f, {.onComplete = [&] { ++turnCompletions; }});
  const TweenHandle move = MoveTo(piece, {0, 0, 6}, 1.0f);
  // These two last 6 and 12 frames, so they are gone by frame 30 while the piece's older tweens
  // still run.
  MoveTo(other, {1, 0, 0}, 0.1f);
  RotateTo(other, {0, 90, 0}, 0.2f);
  RunFrames(30);
  // An assertion that ends the test, because the checks below mean nothing unless the other tweens
  // have really left.
  ASSERT_FALSE(HasTween(other));

  RotateTo(piece, {0, 0, 0}, 0.25f);
  // The new turn goes from 45 degrees back to 0 in 15 frames. Had the old one survived, it would
  // be pulling towards 90.
  RunFrames(15);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 0, 0}));
  EXPECT_EQ(turnCompletions, 0);
  EXPECT_TRUE(IsTweenRunning(move));
  StopTweens(piece);
  EXPECT_FALSE(IsTweenRunning(move));
  EXPECT_FALSE(HasTween(piece));
}

TEST_F(TweenTest, TheSameTurnStartedAgainWithNoDurationFacesAtOnceAndStays) {
  const TweenHandle slow = RotateTo(piece, {0, 90, 0}, 0.5f);
  // An equal target must not be taken for a turn already under way: this call has to end the slow
  // one and apply the final angles itself.
  RotateTo(piece, {0, 90, 0}, 0.0f);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 90, 0}));
  EXPECT_FALSE(IsTweenRunning(slow));
  EXPECT_FALSE(HasTween(piece));
  // Were the slow turn still alive, 10 of its 30 frames would put the piece at 30 degrees.
  RunFrames(10);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 90, 0}));
}

TEST_F(TweenTest, ANewMoveReplacesOneStillWaitingOutItsDelay) {
  // Left alone, this move would start at frame 30 and reach x = 9 at frame 60. Replacement
  // therefore has to cover tweens that have not begun to move.
  MoveTo(piece, {9, 0, 0}, 0.5f, {.delay = 0.5f});
  MoveTo(piece, {0, 0, 1}, 0.5f);
  RunFrames(120);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{0, 0, 1}));
}

// One turn of 1 s, with the angles expected after 30 and after 60 frames. The expected values are
// what the transform reports, so they may differ in form from the target.
struct TurnCase {
  const char* name;
  Vector3 start;
  Vector3 target;
  Vector3 halfway;  // as the Euler angles read back
  Vector3 end;
};

TEST_F(TweenTest, ARotateToTurnsEachAxisTheShortWayAndReadsBackNormalised) {
  // From 0 to 270 the short way is -90, so halfway is -45, which reads as 315. From 350 to 10 it
  // is +20, so halfway is 360, which reads as 0.
  const TurnCase cases[] = {
      {"three quarters forward is a quarter back", {0, 0, 0}, {0, 270, 0}, {0, 315, 0}, {0, 270, 0}},
      {"across north", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}},
      {"a negative target", {0, 0, 0}, {0, -90, 0}, {0, 315, 0}, {0, 270, 0}},
      // Euler interpolation keeps a tilted camera's horizon level while its heading changes.
      {"heading under a tilt", {30, 0, 0}, {30, 90, 0}, {30, 45, 0}, {30, 90, 0}},
      // (120, 0, 0) reads back as (60, 180, 180): the same rotation, so nothing turns.
      {"already there in other angles", {120, 0, 0}, {120, 0, 0}, {60, 180, 180}, {60, 180, 180}},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so no turn or angles carry over from the case before.
    Object& turner = world.CreateObject(c.name);
    turner.GetTransform().SetEulerAngles(c.start);
    RotateTo(turner, c.target, 1.0f);
    RunFrames(30);
    EXPECT_TRUE(AnglesNear(turner.GetTransform().EulerAngles(), c.halfway));
    RunFrames(30);
    const Vector3 end = turner.GetTransform().EulerAngles();
    EXPECT_TRUE(AnglesNear(end, c.end));
    // AnglesNear compares on the circle and would accept 360 for 0 or -90 for 270, so the range is
    // checked separately, with 360 itself excluded.
    for (float angle : {end.x, end.y, end.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
  }
}

TEST_F(TweenTest, ARotateByCountsWholeTurnsAndSpinsSteadilyAtASpeed) {
  Object& top = world.CreateObject("Top");
  // This is 360 degrees per second, so 45 frames give 270. Taking the short way, as RotateTo does,
  // would reduce two whole turns to nothing.
  RotateBy(top, {0, 720, 0}, 2.0f);
  // A decorative spinner: 360 full turns per loop at 90 degrees per second, linear.
  RotateBy(piece, {0, 360 * 360, 0}, TweenSpeed{90}, {.loop = LoopType::Loop});
  RunFrames(45);
  EXPECT_TRUE(AnglesNear(top.GetTransform().EulerAngles(), {0, 270, 0}));
  RunFrames(15);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 90, 0}));
  // At 3 s in all, the piece has turned 3 * 90 = 270 degrees. The top finished at 2 s after 720,
  // which reads as 0.
  RunFrames(120);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 270, 0}));
  EXPECT_TRUE(AnglesNear(top.GetTransform().EulerAngles(), {0, 0, 0}));
  // One loop is 129600 degrees, or 1440 s at this speed, so the spinner is still in its first.
  EXPECT_TRUE(HasTween(piece, TweenKind::Rotate));

  RotateBy(top, {0, -90, 0}, 0.0f);
  EXPECT_TRUE(AnglesNear(top.GetTransform().EulerAngles(), {0, 270, 0}));
  // The circular comparison above would also pass for -90, so this one insists on the normalised
  // reading.
  EXPECT_NEAR(top.GetTransform().EulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(TweenTest, ASpeedTweenLastsTheDistanceOverTheSpeed) {
  std::vector<uint64_t> completedAt;
  const auto note = [&] { completedAt.push_back(Frame()); };
  MoveTo(piece, {3, 0, 4}, TweenSpeed{2.5f}, {.onComplete = note});  // 5 units: 2 s
  Object& turner = world.CreateObject("Turner");
  RotateTo(turner, {0, 270, 0}, TweenSpeed{45}, {.onComplete = note});  // 90 degrees back: 2 s
  RunFrames(60);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{1.5f, 0, 2}));
  RunFrames(60);
  // Both end together at 2 s. A turner going the long way would need 270 / 45 = 6 s and would be
  // missing from the list.
  EXPECT_THAT(completedAt, ElementsAre(120u, 120u));
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 4}));
}

TEST_F(TweenTest, ADelayedTweenWaitsThenStartsFromWhereTheObjectStandsThen) {
  std::vector<uint64_t> completedAt;
  MoveTo(piece, {4, 0, 0}, 1.0f, {.delay = 0.5f, .onComplete = [&] { completedAt.push_back(Frame()); }});
  RunFrames(15);
  // Moved in the middle of the delay. The tween must read its start only when the delay ends: from
  // 2 to 4 it is at 3 halfway, whereas a start of 0 taken at the call would give 2.
  piece.GetTransform().SetPosition({2, 0, 0});
  RunFrames(15);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{2, 0, 0}));
  EXPECT_TRUE(HasTween(piece, TweenKind::Move));
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 0}));
  RunFrames(30);
  // 30 frames of delay plus 60 of motion.
  EXPECT_THAT(completedAt, ElementsAre(90u));
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{4, 0, 0}));

  // A delay that ends inside a frame hands the rest of that frame to the motion.
  Object& late = world.CreateObject("Late");
  // The delay is half a frame, so the first frame leaves 1/120 s for motion.
  MoveTo(late, {1, 0, 0}, 1.0f, {.delay = 1.0f / 120.0f, .onComplete = [&] { completedAt.push_back(Frame()); }});
  RunFrames(60);
  // 60 frames less the half-frame delay leave the move 1/120 short of its end. It arrives one
  // frame later, at 90 + 61 = 151.
  EXPECT_NEAR(late.GetTransform().Position().x, 1.0f - 1.0f / 120.0f, 1e-5f);
  RunFrames(1);
  EXPECT_THAT(completedAt, ElementsAre(90u, 151u));
}

// Starts a tween from its first per-frame hook, as game components do.
class TweenStarter : public Component {
 public:
  // Runs once, in the first update that finds it set. It receives the component so that it can
  // reach the object.
  std::function<void(TweenStarter&)> onFirstUpdate;

 protected:
  void OnUpdate() override {
    if (!onFirstUpdate) return;
    // Moved into a local and cleared before the call, so it cannot run twice, and the function
    // stays alive while it executes. The explicit null is needed because a moved-from
    // std::function may still hold something.
    const auto start = std::move(onFirstUpdate);
    onFirstUpdate = nullptr;
    start(*this);
  }
};

TEST_F(TweenTest, ATweenStartedDuringAFrameFirstAdvancesInTheNext) {
  TypeRegistry::Instance().Register<TweenStarter>("TweenStarter");
  std::vector<uint64_t> frames;
  piece.AddComponent<TweenStarter>()->onFirstUpdate = [&](TweenStarter& starter) {
    frames.push_back(Frame());
    MoveTo(starter.GetObject(), {1, 0, 0}, 0.5f, {.onComplete = [&] { frames.push_back(Frame()); }});
  };
  // The hook runs in frame 1, but the tween must not move in that same frame, whatever order
  // updates and tweens are processed in.
  RunFrames(1);
  EXPECT_THAT(frames, ElementsAre(1u));
  EXPECT_EQ(piece.GetTransform().Position(), Vector3::Zero());
  RunFrames(15);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{0.5f, 0, 0}));
  RunFrames(15);
  // Started in frame 1 and first advanced in frame 2, so its 30 frames end with frame 31.
  EXPECT_THAT(frames, ElementsAre(1u, 31u));
}

TEST_F(TweenTest, TweensAndTheirDelaysStandStillAtTimeScaleZero) {
  Object& waiting = world.CreateObject("Waiting");
  int steps = 0;
  MoveTo(piece, {6, 0, 0}, 1.0f);
  MoveTo(waiting, {1, 0, 0}, 0.5f, {.delay = 1.0f});
  TweenValue(piece, 0.0f, 1.0f, 1.0f, [&](float) { ++steps; });
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 0}));

  world.GetTime().SetTimeScale(0);
  // Ten seconds of frames, far longer than any of the three tweens needs, delay included, so any
  // leak of unscaled time would show.
  RunFrames(600);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 0}));
  EXPECT_TRUE(HasTween(piece));
  EXPECT_EQ(steps, 30);  // a frame in which nothing advances reports no step

  world.GetTime().SetTimeScale(1);
  // Together with the 30 frames before the pause this makes 1 s of scaled time, which ends the
  // move and the other object's delay in the same frame.
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{6, 0, 0}));
  EXPECT_EQ(waiting.GetTransform().Position(), Vector3::Zero());  // its delay has just run out
  RunFrames(30);
  EXPECT_EQ(waiting.GetTransform().Position(), (Vector3{1, 0, 0}));
}

struct LoopCase {
  LoopType loop;
  EaseType ease;
  int frames;
  float x;  // after a move by 1 along x over 1 s
};

TEST_F(TweenTest, LoopsJumpBackOrRetraceTheirWayAndNeverComplete) {
  // InQuad squares the fraction of the way. After 75 frames a loop is 0.25 into its second pass:
  // 0.25 * 0.25 = 0.0625. A ping-pong at 105 frames is 0.75 of the way back, so 0.25 from the
  // start, which gives 0.0625 again.
  const LoopCase cases[] = {
      {LoopType::Loop, EaseType::Linear, 90, 0.5f},        // jumped back at 1 s, not on from 1
      {LoopType::Loop, EaseType::InQuad, 75, 0.0625f},     // the curve starts over each loop
      {LoopType::PingPong, EaseType::Linear, 90, 0.5f},    // halfway back
      {LoopType::PingPong, EaseType::Linear, 135, 0.25f},  // out again
      {LoopType::PingPong, EaseType::InQuad, 90, 0.25f},   // the way back retraces the curve
      {LoopType::PingPong, EaseType::InQuad, 105, 0.0625f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << static_cast<int>(c.loop) << " after " << c.frames);
    Object& pulse = world.CreateObject("Pulse");
    int completions = 0;
    const TweenHandle tween =
        MoveBy(pulse, {1, 0, 0}, 1.0f, {.ease = c.ease, .loop = c.loop, .onComplete = [&] { ++completions; }});
    RunFrames(c.frames);
    EXPECT_NEAR(pulse.GetTransform().Position().x, c.x, 1e-4f);
    // Ten more seconds take the tween through ten more passes, none of which may count as a
    // completion.
    RunFrames(600);
    EXPECT_TRUE(IsTweenRunning(tween));
    EXPECT_EQ(completions, 0);
    // The callback refers to completions, which is gone after this pass of the loop, so the
    // endless tween is ended first.
    StopTween(tween);
  }
}

TEST_F(TweenTest, StoppingAnObjectsTweensLeavesThemWhereTheyStandWithoutCompletion) {
  Object& other = world.CreateObject("Other");
  int completions = 0;
  int steps = 0;
  const auto count = [&] { ++completions; };
  MoveTo(piece, {5, 0, 0}, 1.0f, {.onComplete = count});
  RotateTo(piece, {0, 90, 0}, 1.0f, {.onComplete = count});
  TweenValue(piece, 0.0f, 1.0f, 1.0f, [&](float) { ++steps; }, {.onComplete = count});
  // Has no completion callback because it is meant to finish. The total of 0 below then speaks
  // only for the stopped tweens.
  const TweenHandle otherMove = MoveTo(other, {5, 0, 0}, 1.0f);
  const TweenHandle otherTurn = RotateTo(other, {0, 90, 0}, 1.0f, {.onComplete = count});
  RunFrames(30);

  // Ends the value tween as well as the move and the turn, which is why steps stays at 30.
  StopTweens(piece);
  EXPECT_FALSE(HasTween(piece));
  StopTween(otherTurn);
  EXPECT_FALSE(IsTweenRunning(otherTurn));
  EXPECT_TRUE(IsTweenRunning(otherMove));
  // Twice the time the tweens had left, so one that was only paused or missed would have moved on
  // or completed.
  RunFrames(60);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{2.5f, 0, 0}));
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 45, 0}));
  EXPECT_EQ(steps, 30);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(other.GetTransform().Position(), (Vector3{5, 0, 0}));
  EXPECT_TRUE(AnglesNear(other.GetTransform().EulerAngles(), {0, 45, 0}));
}

TEST_F(TweenTest, ADestroyedObjectDropsItsTweensSilently) {
  int calls = 0;
  MoveTo(piece, {5, 0, 0}, 1.0f, {.onComplete = [&] { ++calls; }});
  const TweenHandle value =
      TweenValue(piece, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; }, {.onComplete = [&] { ++calls; }});
  RunFrames(10);
  // Ten steps of the value tween. The move adds nothing because its only callback is the
  // completion.
  EXPECT_EQ(calls, 10);

  world.Destroy(piece);
  EXPECT_FALSE(IsTweenRunning(value));
  // Starting a tween on a destroyed object gives back the empty handle. The check for an empty log
  // at the end covers this call too.
  EXPECT_TRUE(MoveTo(piece, {1, 0, 0}, 1.0f).IsNone());
  RunFrames(120);
  EXPECT_EQ(calls, 10);

  // An object destroyed by its own tween's last step gets no completion call.
  Object& doomed = world.CreateObject("Doomed");
  int completions = 0;
  // A duration of one frame makes the first step also the last, so the object is destroyed between
  // that step and the completion that would follow it.
  TweenValue(doomed, 0.0f, 1.0f, 1.0f / 60.0f, [&](float) { world.Destroy(doomed); },
             {.onComplete = [&] { ++completions; }});
  RunFrames(2);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TweenTest, AHiddenObjectStillArrivesWhereItWasSent) {
  MoveTo(piece, {4, 0, 0}, 1.0f);
  // Deactivated before the first frame, so the whole journey has to happen while the object is
  // inactive.
  piece.SetActive(false);
  RunFrames(60);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, ALocalMoveRidesOnAMovingParentWhileAWorldMoveIgnoresIt) {
  Object& rig = world.CreateObject("Rig");
  Object& marker = world.CreateObject("Marker", &rig);
  Object& sphere = world.CreateObject("Sphere", &rig);
  MoveTo(marker, {2, 0, 0}, 1.0f, {.space = TweenSpace::Local});
  MoveTo(sphere, {2, 0, 0}, 1.0f);
  // Started after its children's moves, so its steps may well come after theirs. The sphere's
  // world position must come out right even so.
  MoveTo(rig, {0, 0, 10}, 1.0f);
  RunFrames(30);
  EXPECT_EQ(marker.GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
  // The parent's (0, 0, 5) plus the local (1, 0, 0).
  EXPECT_EQ(marker.GetTransform().Position(), (Vector3{1, 0, 5}));
  EXPECT_EQ(sphere.GetTransform().Position(), (Vector3{1, 0, 0}));
  RunFrames(30);
  EXPECT_EQ(marker.GetTransform().LocalPosition(), (Vector3{2, 0, 0}));
  EXPECT_EQ(marker.GetTransform().Position(), (Vector3{2, 0, 10}));
  EXPECT_EQ(sphere.GetTransform().Position(), (Vector3{2, 0, 0}));
  // The sphere has stayed at z = 0 in the world while its parent went to 10, which leaves a local
  // z of -10.
  EXPECT_EQ(sphere.GetTransform().LocalPosition(), (Vector3{2, 0, -10}));

  // Under a turned parent a local offset follows the parent's axes, a world offset does not.
  rig.GetTransform().SetEulerAngles({0, 90, 0});
  // Read after the parent has turned, because that turn swings the sphere to a new place in the
  // world. Each child is recorded in the space its offset is meant for.
  const Vector3 markerStart = marker.GetTransform().LocalPosition();
  const Vector3 sphereStart = sphere.GetTransform().Position();
  MoveBy(marker, {0, 0, 1}, 0.0f, {.space = TweenSpace::Local});
  MoveBy(sphere, {0, 0, 1}, 0.0f);
  EXPECT_EQ(marker.GetTransform().LocalPosition(), (markerStart + Vector3{0, 0, 1}));
  EXPECT_EQ(sphere.GetTransform().Position(), (sphereStart + Vector3{0, 0, 1}));
}

TEST_F(TweenTest, FromTweensJumpAtOnceAndTravelBackToWhereTheObjectStood) {
  piece.GetTransform().SetPosition({1, 0, 0});
  // The jump ignores the delay, which holds back only the journey. The target is the (1, 0, 0)
  // where the piece stood before the call.
  MoveFrom(piece, {5, 0, 0}, 1.0f, {.delay = 0.5f});
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{5, 0, 0}));
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{5, 0, 0}));
  RunFrames(30);
  // Halfway from 5 back to 1, after 30 frames of delay and 30 of motion.
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 0}));
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{1, 0, 0}));

  // A goal marker grows from nothing to its own scale; a bar grows to its final scale.
  Object& goal = world.CreateObject("Goal");
  goal.GetTransform().SetLocalScale({2, 2, 2});
  ScaleFrom(goal, Vector3::Zero(), 0.5f);
  EXPECT_EQ(goal.GetTransform().LocalScale(), Vector3::Zero());
  ScaleTo(piece, {10, 10, 10}, 0.5f, {.ease = EaseType::InQuad});
  RunFrames(15);
  EXPECT_EQ(goal.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  // From 1 to 10 with InQuad at half time: 1 + 9 * 0.25 = 3.25.
  EXPECT_EQ(piece.GetTransform().LocalScale(), (Vector3{3.25f, 3.25f, 3.25f}));
  RunFrames(15);
  EXPECT_EQ(goal.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(piece.GetTransform().LocalScale(), (Vector3{10, 10, 10}));
}

TEST_F(TweenTest, BadNumbersGetOneLineEachAndTheNearestSensibleMeaning) {
  MoveTo(piece, {3, 0, 0}, TweenSpeed{0});
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{3, 0, 0}));
  RotateTo(piece, {0, 90, 0}, -1.0f);
  EXPECT_TRUE(AnglesNear(piece.GetTransform().EulerAngles(), {0, 90, 0}));
  // Only the delay is bad here, so the duration of 1 s still counts. At 30 frames the scale is
  // halfway from 1 to 2; a head start of 2 s would have finished it.
  ScaleTo(piece, {2, 2, 2}, 1.0f, {.delay = -2.0f});
  RunFrames(30);
  EXPECT_EQ(piece.GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_THAT(Log::Texts(),
              ElementsAre("Tween of Piece (Object): speed 0 is not positive; it ends at once",
                          "Tween of Piece (Object): duration -1 is not a length of time; it ends at once",
                          "Tween of Piece (Object): delay -2 is negative; it starts at once"));
  // Bad numbers are warnings: the tween still takes effect, as the positions, angles and scales
  // above show.
  for (const LogLine& line : Log::Lines()) EXPECT_EQ(line.level, LogLevel::Warning);
}

TEST(TweenWorldTest, TweensGoAwayWithTheirWorldAndANewWorldStartsClean) {
  // Declared outside the block so that the handle outlives the world its tween belonged to.
  TweenHandle old;
  {
    World first;
    Object& mover = first.CreateObject("Mover");
    old = MoveTo(mover, {1, 0, 0}, 1.0f);
    EXPECT_TRUE(IsTweenRunning(old));
  }
  EXPECT_FALSE(IsTweenRunning(old));
  // Stopping through a handle whose world is gone must do nothing, rather than reach for the old
  // world.
  StopTween(old);

  World second;  // may well stand where the first one stood
  HeadlessHost host(second);
  Object& mover = second.CreateObject("Mover");
  // Tweens remembered by the address of a world or an object could turn up here, since the new
  // ones may reuse the same memory.
  EXPECT_FALSE(HasTween(mover));
  MoveTo(mover, {1, 0, 0}, 1.0f);
  host.RunFrames(60);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{1, 0, 0}));
}

TEST(TweenWorldTest, TwoWorldsSideBySideKeepTheirOwnTweens) {
  World first;
  Object& near = first.CreateObject("Near");
  const TweenHandle stays = MoveTo(near, {2, 0, 0}, 1.0f);
  {
    World second;
    Object& far = second.CreateObject("Far");
    // The first tween of its world, as the other one is of its own.
    const TweenHandle stopped = MoveTo(far, {0, 0, 4}, 1.0f);
    // Both handles stand for the first tween of their world, so a handle that held only a position
    // or count within its world would confuse the two.
    StopTween(stopped);
    EXPECT_FALSE(IsTweenRunning(stopped));
    EXPECT_TRUE(IsTweenRunning(stays)) << "stopping a tween of one world leaves the other's alone";
    MoveTo(far, {0, 0, 4}, 1.0f);
    // A temporary host that steps the second world alone: halfway to z = 4 for far, nothing for
    // near.
    HeadlessHost(second).RunFrames(30);
    EXPECT_EQ(far.GetTransform().Position(), (Vector3{0, 0, 2}));
    EXPECT_EQ(near.GetTransform().Position(), Vector3::Zero()) << "another world's frames move nothing here";
  }
  // The second world has been destroyed by now, and that must not take the first world's tween
  // along.
  EXPECT_TRUE(IsTweenRunning(stays));
  // The tween still needs its full 60 frames, as none of the 30 run in the other world counted
  // towards it.
  HeadlessHost(first).RunFrames(60);
  EXPECT_EQ(near.GetTransform().Position(), (Vector3{2, 0, 0}));
  EXPECT_FALSE(IsTweenRunning(stays));
}

}  // namespace
}  // namespace tweentest
