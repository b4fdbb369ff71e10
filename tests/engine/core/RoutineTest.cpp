// Routines: when they run, what they wait for, in which order they resume, and how they stop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "CoreFixtures.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// Starts coroutines on a component, steps the world frame by frame and compares the order of the
// lines they leave in a trace. A routine runs inside StartRoutine up to its first wait, and the
// frames that the host runs resume it from there. Many lines carry the frame count, so a wake that
// comes one frame early or late fails the test. The count is 0 until the first frame, and at 60
// frames a second a wait of 0.5 seconds started there ends on frame 30.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFixtureTypes();
    // The types are registered before the first component is added, and the owner is active, which
    // starting a routine requires.
    owner = world.CreateObject("Owner").AddComponent<Gadget>();
  }

  uint64_t Frame() const { return world.GetTime().FrameCount(); }

  engine::World world;
  engine::HeadlessHost host{world};
  Gadget* owner = nullptr;
  std::vector<std::string> trace;
};

TEST_F(RoutineTest, AStartedRoutineRunsAtOnceToItsFirstWait) {
  // What a routine needs comes in as parameters, because they are kept in the coroutine's frame.
  // Captures live in the lambda object instead, which has to outlast every resume.
  auto routine = [](std::vector<std::string>& out) -> Routine {
    out.push_back("before");
    co_await NextFrame();
    out.push_back("after");
  };
  owner->StartRoutine(routine(trace));
  EXPECT_THAT(trace, ElementsAre("before"));
  host.RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("before", "after"));
}

Routine Inner(std::vector<std::string>& out, engine::World& world) {
  out.push_back("inner start " + std::to_string(world.GetTime().FrameCount()));
  co_await NextFrame();
  out.push_back("inner end " + std::to_string(world.GetTime().FrameCount()));
}

// Runs the nested routine twice in a row: the second one has to start in the very frame the first
// one ended, without an idle frame between them.
Routine Outer(std::vector<std::string>& out, engine::World& world) {
  out.push_back("outer start");
  co_await Inner(out, world);
  out.push_back("outer after inner " + std::to_string(world.GetTime().FrameCount()));
  co_await Inner(out, world);
  out.push_back("outer end " + std::to_string(world.GetTime().FrameCount()));
}

Routine Immediate(std::vector<std::string>& out) {
  out.push_back("immediate");
  // Needed to make this a coroutine at all, since it waits for nothing.
  co_return;
}

Routine OuterOfImmediate(std::vector<std::string>& out) {
  co_await Immediate(out);
  out.push_back("went on at once");
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParentInTheFrameTheyEnd) {
  owner->StartRoutine(Outer(trace, world));
  // Two frames finish the whole chain, one for each nested wait. The third shows that nothing runs
  // again afterwards.
  host.RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("outer start", "inner start 0", "inner end 1", "outer after inner 1",
                                 "inner start 1", "inner end 2", "outer end 2"));
  trace.clear();
  // The nested routine ends without waiting, so its parent goes on within StartRoutine and no
  // frame is needed.
  owner->StartRoutine(OuterOfImmediate(trace));
  EXPECT_THAT(trace, ElementsAre("immediate", "went on at once"));
}

TEST_F(RoutineTest, StopByNameFromInsideFinishesTheStepAndFreesTheFrameLater) {
  auto selfStopping = [](Gadget& self, std::vector<std::string>& out) -> Routine {
    out.push_back("step 1");
    co_await NextFrame();
    // The routine stops itself while it is running. The current step still goes on to its next
    // wait, but is never resumed from there, so the last line stays out of the trace.
    self.StopRoutine("Rotate");
    out.push_back("rest of step 2");
    co_await NextFrame();
    out.push_back("never");
  };
  owner->StartRoutine("Rotate", selfStopping(*owner, trace));
  host.RunFrames(4);
  EXPECT_THAT(trace, ElementsAre("step 1", "rest of step 2"));
  EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsItsNestedRoutine) {
  owner->StartRoutine("Outer", Outer(trace, world));
  // The nested routine is suspended at its first wait here. Stopping the parent by name must end
  // it too, or "inner end" would appear on frame 1.
  owner->StopRoutine("Outer");
  host.RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("outer start", "inner start 0"));
}

TEST_F(RoutineTest, TimedWaitsStandStillAtTimeScaleZeroAndRealWaitsDoNot) {
  auto scaled = [](std::vector<std::string>& out, engine::World& w) -> Routine {
    co_await WaitSeconds(0.5f);
    out.push_back("scaled " + std::to_string(w.GetTime().FrameCount()));
  };
  auto real = [](std::vector<std::string>& out, engine::World& w) -> Routine {
    co_await engine::WaitRealSeconds(0.5f);
    out.push_back("real " + std::to_string(w.GetTime().FrameCount()));
  };
  world.GetTime().SetTimeScale(0);
  // The frame count goes on at time scale 0, so both waits start on frame 1.
  host.RunFrames(1);
  owner->StartRoutine(scaled(trace, world));
  owner->StartRoutine(real(trace, world));
  // The real wait takes 30 of these frames and wakes on 31. The scaled one has made no progress
  // when they end on frame 61.
  host.RunFrames(60);
  EXPECT_THAT(trace, ElementsAre("real 31"));
  world.GetTime().SetTimeScale(1);
  // With time moving again the scaled wait needs its full 30 frames, from 61 to 91.
  host.RunFrames(31);
  EXPECT_THAT(trace, ElementsAre("real 31", "scaled 91"));
}

TEST_F(RoutineTest, HalfASecondAtSixtyFramesEndsOnTheThirtiethFrame) {
  auto wait = [](std::vector<std::string>& out, engine::World& w) -> Routine {
    co_await WaitSeconds(0.5f);
    out.push_back(std::to_string(w.GetTime().FrameCount()));
  };
  owner->StartRoutine(wait(trace, world));
  // Thirty steps of a sixtieth must count as the full half second; a rounding error that left the
  // sum just short would give 31.
  host.RunFrames(40);
  EXPECT_THAT(trace, ElementsAre("30"));
}

TEST_F(RoutineTest, AWaitOfZeroOrLessResumesOnTheNextFrame) {
  auto zero = [](std::vector<std::string>& out, engine::World& w, float seconds) -> Routine {
    co_await WaitSeconds(seconds);
    out.push_back(std::to_string(w.GetTime().FrameCount()));
  };
  // Starting at frame 5 tells the next frame, 6, apart from a count that merely began at zero.
  // Neither wait may finish inside StartRoutine.
  host.RunFrames(5);
  owner->StartRoutine(zero(trace, world, 0.0f));
  owner->StartRoutine(zero(trace, world, -1.0f));
  EXPECT_TRUE(trace.empty());
  host.RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("6", "6"));
}

TEST_F(RoutineTest, ARoutineStartedDuringTheRoutinePassResumesNextFrame) {
  auto child = [](std::vector<std::string>& out, engine::World& w) -> Routine {
    out.push_back("child starts " + std::to_string(w.GetTime().FrameCount()));
    co_await NextFrame();
    out.push_back("child resumes " + std::to_string(w.GetTime().FrameCount()));
  };
  // This lambda captures by reference, which works because it is a named local that outlives the
  // frames run below.
  auto starter = [&](Gadget& self) -> Routine {
    co_await NextFrame();
    // The child runs its first step inside the pass of frame 1. That same pass must not pick it up
    // again, or it would resume on frame 1 as well.
    self.StartRoutine(child(trace, world));
  };
  owner->StartRoutine(starter(*owner));
  host.RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("child starts 1", "child resumes 2"));
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
  auto named = [](std::vector<std::string>& out, std::string name, float seconds) -> Routine {
    co_await WaitSeconds(seconds);
    out.push_back(name);
  };
  // The second owner's routine is started between two of the first's, so resuming owner by owner
  // would give a, c, b.
  Gadget* second = world.CreateObject("Second").AddComponent<Gadget>();
  owner->StartRoutine(named(trace, "a", 0.1f));
  second->StartRoutine(named(trace, "b", 0.1f));
  owner->StartRoutine(named(trace, "c", 0.1f));
  host.RunFrames(10);
  EXPECT_THAT(trace, ElementsAre("a", "b", "c"));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesInTheFrameItEnds) {
  // The lambda is a temporary, gone after this statement while its routine is still waiting, so it
  // captures nothing and takes references as parameters.
  engine::RoutineHandle worker = owner->StartRoutine([](std::vector<std::string>& out, engine::World& w) -> Routine {
    co_await WaitSeconds(0.1f);
    out.push_back("worker done " + std::to_string(w.GetTime().FrameCount()));
  }(trace, world));
  // The waiter wakes in the worker's last frame, not a frame later.
  owner->StartRoutine([](std::vector<std::string>& out, engine::World& w, engine::RoutineHandle h) -> Routine {
    co_await engine::WaitForRoutine(h);
    out.push_back("waiter woke " + std::to_string(w.GetTime().FrameCount()));
  }(trace, world, worker));
  host.RunFrames(10);
  EXPECT_THAT(trace, ElementsAre("worker done 6", "waiter woke 6"));
  EXPECT_FALSE(owner->IsRoutineRunning(worker));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstPassWhereTheConditionHolds) {
  bool open = false;
  owner->StartRoutine([](std::vector<std::string>& out, bool& flag, engine::World& w) -> Routine {
    co_await engine::WaitUntil([&flag] { return flag; });
    out.push_back("open " + std::to_string(w.GetTime().FrameCount()));
  }(trace, open, world));
  host.RunFrames(3);
  EXPECT_TRUE(trace.empty());
  // Set between frames 3 and 4, so the pass of frame 4 is the first to find it true.
  open = true;
  host.RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("open 4"));
}

// g++ 12 destroys a lambda written inside `co_await` twice when a capture has a destructor of its
// own, so WaitUntil takes such a lambda only by name; a temporary that owns nothing is still fine.
using OwningCondition = decltype([text = std::string("door")] { return !text.empty(); });
using BorrowingCondition = decltype([] { return true; });
// A named condition is accepted whether or not it owns something, also when const.
static_assert(std::is_constructible_v<engine::WaitUntil, OwningCondition&>);
static_assert(std::is_constructible_v<engine::WaitUntil, const OwningCondition&>);
static_assert(std::is_constructible_v<engine::WaitUntil, std::function<bool()>&>);
// Temporaries pass if their destructor does nothing, as with a lambda without captures or a plain
// function pointer.
static_assert(std::is_constructible_v<engine::WaitUntil, BorrowingCondition>);
static_assert(std::is_constructible_v<engine::WaitUntil, bool (*)()>);
// Temporaries that own something are refused at compile time, std::function among them. The last
// line refuses a type that cannot be called.
static_assert(!std::is_constructible_v<engine::WaitUntil, OwningCondition>);
static_assert(!std::is_constructible_v<engine::WaitUntil, OwningCondition&&>);
static_assert(!std::is_constructible_v<engine::WaitUntil, std::function<bool()>>);
static_assert(!std::is_constructible_v<engine::WaitUntil, int&>);

// A condition owning its state, named, inside a nested routine: it holds its capture exactly as
// long as the wait lasts (the sanitizer tree catches a second destruction), and the nested routine
// hands its parent on in the frame the condition holds.
Routine WaitForShared(std::shared_ptr<bool> open, std::vector<std::string>& out) {
  auto opened = [open] { return *open; };
  co_await engine::WaitUntil(opened);
  out.push_back("nested woke");
}

TEST_F(RoutineTest, ANamedConditionOwningItsCaptureLivesAsLongAsTheWait) {
  auto open = std::make_shared<bool>(false);
  auto outer = [](std::shared_ptr<bool> state, std::vector<std::string>& out, engine::World& w) -> Routine {
    // Moving the pointer on leaves this frame's own copy empty; otherwise the count checked below
    // would be 5 instead of 4.
    co_await WaitForShared(std::move(state), out);
    out.push_back("outer woke " + std::to_string(w.GetTime().FrameCount()));
  };
  const engine::RoutineHandle handle = owner->StartRoutine(outer(open, trace, world));
  host.RunFrames(2);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(open.use_count(), 4);  // ours, the nested frame's, its named lambda's, the wait's copy
  *open = true;
  host.RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("nested woke", "outer woke 3"));
  EXPECT_FALSE(owner->IsRoutineRunning(handle));
  // One more frame after the end, by which time the finished routines' frames and their copies are
  // freed and just the test's own pointer is left.
  host.RunFrames(1);
  EXPECT_EQ(open.use_count(), 1);
}

TEST_F(RoutineTest, AScheduledCallRunsExactlyOnceOnTheNextFrame) {
  int calls = 0;
  uint64_t frame = 0;
  // The locals are captured by reference and must outlive the frame that runs the call. Five
  // frames then show that it does not repeat.
  owner->ScheduleCall([&] {
    ++calls;
    frame = Frame();
  });
  EXPECT_EQ(calls, 0);
  host.RunFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frame, 1u);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
  engine::Log::Clear();
  owner->GetObject().SetActive(false);
  // This routine would write to the trace in its very first step, so an empty trace proves it was
  // not even begun. The handle returned reads as not running.
  const engine::RoutineHandle handle = owner->StartRoutine(Immediate(trace));
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(owner->IsRoutineRunning(handle));
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  int frames = 0;
  owner->StartRoutine([](int& counter) -> Routine {
    for (;;) {
      ++counter;
      co_await NextFrame();
    }
  }(frames));
  // The counter is 1 from the start itself and reaches 3 after two frames. It must stay there once
  // the owner is destroyed, though the loop has no end of its own.
  host.RunFrames(2);
  world.Destroy(owner->GetObject());
  host.RunFrames(3);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

}  // namespace
}  // namespace coretest
