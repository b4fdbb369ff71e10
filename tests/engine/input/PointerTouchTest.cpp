// The pointer and touches over frames: phases, movement, events that arrive between two frames,
// the primary finger driving the pointer, screen size and pixel ratio.
#include <gtest/gtest.h>

#include <limits>

#include "InputFixtures.h"

namespace inputtest {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// The tests queue mouse and touch events, step frames, and read the state that input reports for
// each frame. Events queued together may be spread over several frames, so the number of Frame()
// calls is part of what is tested.
class PointerTouchTest : public InputFixture {
 protected:
  // "D" pressed this frame, "H" held, "U" released this frame, "-" none of these.
  std::string PointerState() const {
    // The two edges are asked before the held state, so a frame that counts as both pressed and
    // held reads "D" and not "H".
    if (input.GetPointerButtonDown()) return "D";
    if (input.GetPointerButtonUp()) return "U";
    return input.GetPointerButton() ? "H" : "-";
  }
};

// Each axis has its own check, so a failure names the wrong one. EXPECT_FLOAT_EQ allows for float
// rounding.
void ExpectVector(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

TEST_F(PointerTouchTest, MouseButtonAndMovementOverFrames) {
  const struct {
    Vector2 position;
    bool down;
    const char* state;
    Vector2 delta;
  } frames[] = {
      {{100, 100}, false, "-", {0, 0}},  // the first position is a jump, not a movement
      {{110, 95}, false, "-", {10, -5}},
      {{110, 95}, true, "D", {0, 0}},
      {{130, 95}, true, "H", {20, 0}},
      {{130, 120}, false, "U", {0, 25}},
  };
  // One event and one frame per row, so a row's delta is its position minus that of the row above:
  // 130 - 110 = 20 in the fourth, and 120 - 95 = 25 in the last, where the release itself moves
  // the pointer.
  for (const auto& f : frames) {
    input.QueuePointer(f.position, f.down);
    Frame();
    // The row index comes from pointer subtraction, which holds only because f is a reference into
    // the array. With a copy the subtraction would be undefined.
    const std::string label = "frame " + std::to_string(&f - frames);
    EXPECT_EQ(PointerState(), f.state) << label;
    ExpectVector(input.PointerPosition(), f.position, label);
    ExpectVector(input.PointerDelta(), f.delta, label);
    EXPECT_FALSE(input.IsPointerFromTouch()) << label;
  }
  // With nothing queued, the release must not last a second frame and the delta must not keep its
  // old value.
  Frame();
  EXPECT_EQ(PointerState(), "-");
  ExpectVector(input.PointerDelta(), {0, 0}, "no movement without events");
}

TEST_F(PointerTouchTest, ClickBetweenTwoFramesKeepsItsPositions) {
  // Uses up the first position, which counts as a jump, so the deltas checked later are real
  // movement.
  input.QueuePointer({50, 50}, false);
  Frame();
  // A press and a release never share a frame here. The first frame stops at the press, at (60,
  // 50). The second takes both moves and the release together, so its delta is (80 - 60, 40 - 50)
  // = (20, -10).
  input.QueuePointer({60, 50}, true);
  input.QueuePointer({70, 50}, true);
  input.QueuePointer({80, 50}, true);
  input.QueuePointer({80, 40}, false);
  Frame();
  EXPECT_EQ(PointerState(), "D");
  ExpectVector(input.PointerPosition(), {60, 50}, "pressed where the press happened");
  Frame();
  EXPECT_EQ(PointerState(), "U");
  ExpectVector(input.PointerPosition(), {80, 40}, "the moves merge into the release");
  ExpectVector(input.PointerDelta(), {20, -10}, "moved from the press to the release");
  Frame();
  EXPECT_EQ(PointerState(), "-");
}

TEST_F(PointerTouchTest, TouchPhasesOverFrames) {
  input.QueueTouch(7, TouchPhase::Began, {200, 300});
  Frame();
  // An assertion and not an expectation, because the reads of GetTouch(0) below mean nothing
  // without a touch.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).id, 7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.QueueTouch(7, TouchPhase::Moved, {205, 300});
  // Both moves arrive in one frame. The delta runs from where the last frame left the finger,
  // (200, 300), to (215, 310), which is (15, 10) and not the last step's (10, 10).
  input.QueueTouch(7, TouchPhase::Moved, {215, 310});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  ExpectVector(input.GetTouch(0).position, {215, 310}, "last move of the frame");
  ExpectVector(input.GetTouch(0).delta, {15, 10}, "moves of one frame add up");
  input.QueueTouch(7, TouchPhase::Moved, {215, 310});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary) << "a move to the same place is no movement";
  // The lift carries a new position, so the ending frame still has a delta: 220 - 215 = 5.
  input.QueueTouch(7, TouchPhase::Ended, {220, 310});
  Frame();
  ASSERT_EQ(input.TouchCount(), 1) << "an ended touch is seen in the frame it ends";
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  ExpectVector(input.GetTouch(0).delta, {5, 0}, "the lift's own movement");
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerTouchTest, WholeTouchBetweenTwoFramesLastsTwoFrames) {
  // Five events take three frames: the landing alone, then the moves merged into the lift, then
  // the second landing. The delta of the middle frame is 100 - 10 = 90. The second landing has to
  // wait, or the end of the first touch would be lost under the same id.
  input.QueueTouch(1, TouchPhase::Began, {10, 10});
  input.QueueTouch(1, TouchPhase::Moved, {40, 10});
  input.QueueTouch(1, TouchPhase::Moved, {90, 10});
  input.QueueTouch(1, TouchPhase::Ended, {100, 10});
  input.QueueTouch(1, TouchPhase::Began, {500, 500});  // the same finger id, reused at once
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  ExpectVector(input.GetTouch(0).position, {10, 10}, "began where it began");
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  ExpectVector(input.GetTouch(0).position, {100, 10}, "ended where it ended");
  ExpectVector(input.GetTouch(0).delta, {90, 0}, "all the way from the start");
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  ExpectVector(input.GetTouch(0).position, {500, 500}, "the reused id is a new touch");
}

TEST_F(PointerTouchTest, PrimaryFingerDrivesThePointer) {
  // Leaves the mouse far away, so that a jump wrongly counted as movement would show as a delta of
  // -800 on each axis.
  input.QueuePointer({900, 900}, false);
  Frame();
  input.QueueTouch(1, TouchPhase::Began, {100, 100});
  Frame();
  EXPECT_EQ(PointerState(), "D");
  EXPECT_TRUE(input.IsPointerFromTouch());
  ExpectVector(input.PointerPosition(), {100, 100}, "the pointer jumps to the finger");
  ExpectVector(input.PointerDelta(), {0, 0}, "a jump is no movement");
  input.QueueTouch(1, TouchPhase::Moved, {120, 100});
  // The second finger lands in the same frame in which the first one moves, and the delta must
  // still be the first finger's 120 - 100 = 20.
  input.QueueTouch(2, TouchPhase::Began, {600, 600});
  Frame();
  EXPECT_EQ(PointerState(), "H");
  ExpectVector(input.PointerDelta(), {20, 0}, "follows the first finger");
  input.QueueTouch(2, TouchPhase::Moved, {650, 600});
  Frame();
  ExpectVector(input.PointerPosition(), {120, 100}, "a second finger does not move the pointer");
  input.QueueTouch(1, TouchPhase::Ended, {120, 100});
  Frame();
  EXPECT_EQ(PointerState(), "U");
  // Finger 2 has been down since before finger 1 lifted. Its move must not bring the pointer back
  // to life.
  input.QueueTouch(2, TouchPhase::Moved, {700, 600});
  Frame();
  EXPECT_EQ(PointerState(), "-") << "no finger takes over while another is still down";
  // The screen is empty only after this lift, and that is what lets finger 3 become the primary
  // one.
  input.QueueTouch(2, TouchPhase::Ended, {700, 600});
  Frame();
  input.QueueTouch(3, TouchPhase::Began, {300, 300});
  Frame();
  EXPECT_EQ(PointerState(), "D") << "the next finger on an empty screen drives it again";
}

TEST_F(PointerTouchTest, StrayTouchEventsAreIgnored) {
  // Neither id has begun, so no touch may come of these events.
  input.QueueTouch(4, TouchPhase::Moved, {1, 1});
  input.QueueTouch(5, TouchPhase::Ended, {1, 1});
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.FindTouch(4), nullptr);
  // An index past the last touch gives a placeholder with id -1 and phase Canceled, so callers can
  // tell it from a real touch.
  const engine::Touch none = input.GetTouch(0);
  EXPECT_EQ(none.id, -1);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);
  // One warning in all for the two stray events, the failed lookup and the read past the end.
  EXPECT_EQ(WarningCount(), 1);
}

TEST_F(PointerTouchTest, ScreenSizeAndPixelRatio) {
  EXPECT_EQ(input.DevicePixelRatio(), 1);
  input.SetScreenSize(1170, 2532);
  input.SetDevicePixelRatio(3);
  ExpectVector(input.ScreenSize(), {1170, 2532}, "screen size");
  EXPECT_EQ(input.DevicePixelRatio(), 3);
  input.SetDevicePixelRatio(0);
  input.SetDevicePixelRatio(-2);
  // NaN compares false with every number, so a plain "ratio <= 0" test would let it through. It
  // has to be refused like 0 and -2.
  input.SetDevicePixelRatio(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(input.DevicePixelRatio(), 3) << "a ratio that is not positive is refused";
  // Only the bad side is changed; the valid 100 is kept.
  input.SetScreenSize(-5, 100);
  ExpectVector(input.ScreenSize(), {0, 100}, "negative side becomes 0");
  // Three refused ratios and one negative side, each with its own warning.
  EXPECT_EQ(WarningCount(), 4);
}

}  // namespace
}  // namespace inputtest
