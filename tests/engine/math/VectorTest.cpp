// Tests for Vector2 and Vector3: tolerance, geometry in the left-handed frame, and text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Checks vector arithmetic, interpolation and text output against values worked out by hand.
// Vectors compare equal when the distance between them is below 1e-5, so EXPECT_EQ absorbs small
// rounding errors, and the tests turn to Distance or EXPECT_NEAR where they need another
// tolerance. The tests share no state and can run in any order.
TEST(VectorTest, EqualityIsDistanceBelowTolerance) {
  EXPECT_EQ(Vector3::Zero(), (Vector3{9e-6f, 0, 0}));
  EXPECT_NE(Vector3::Zero(), (Vector3{1.1e-5f, 0, 0}));
  // Each component is within 1e-5, the distance is not.
  EXPECT_NE(Vector3::Zero(), (Vector3{6e-6f, 6e-6f, 6e-6f}));
  // Floats near 300 are about 3e-5 apart, so this literal rounds to 300 itself.
  EXPECT_EQ((Vector3{100, 200, 300}), (Vector3{100, 200, 300.000005f}));
  EXPECT_EQ((Vector2{1, 2}), (Vector2{1, 2.000009f}));
  // Each component is off by 8e-6, which makes the distance about 1.13e-5, just over the limit.
  EXPECT_NE((Vector2{1, 2}), (Vector2{1.000008f, 2.000008f}));
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  // Swapping the operands flips the sign: Up with Forward gives Right, Forward with Up gives Left.
  EXPECT_EQ(Cross(Vector3::Forward(), Vector3::Up()), Vector3::Left());
}

TEST(VectorTest, NormalizedKeepsDirectionAndLeavesZeroAlone) {
  EXPECT_EQ((Vector3{3, 0, 4}).Normalized(), (Vector3{0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  // A length this small counts as zero; dividing by it would blow rounding noise up into a full
  // unit vector.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::Zero());
  EXPECT_EQ((Vector2{0, -5}).Normalized(), Vector2::Down());
  EXPECT_FLOAT_EQ((Vector3{2, 3, 6}).Length(), 7);
  EXPECT_FLOAT_EQ(Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5);
  EXPECT_FLOAT_EQ(Distance(Vector2{1, 1}, Vector2{4, 5}), 5);
}

TEST(VectorTest, AngleInDegreesIncludingTinyAndZero) {
  EXPECT_FLOAT_EQ(Angle(Vector3::Right(), Vector3::Forward()), 90);
  EXPECT_FLOAT_EQ(Angle(Vector3::Right(), Vector3::Left()), 180);
  EXPECT_FLOAT_EQ(Angle(Vector3::Right(), Vector3{2, 2, 0}), 45);
  // A zero vector has no direction, so the angle is defined as 0 instead of coming out as NaN.
  EXPECT_FLOAT_EQ(Angle(Vector3::Zero(), Vector3::Up()), 0);
  // acos of a float dot product would read this as 0.
  EXPECT_NEAR(Angle(Vector3{1, 0, 0}, Vector3{1, 1e-4f, 0}), 0.005729578f, 1e-7f);
}

TEST(VectorTest, MovesLerpsScalesAndProjects) {
  const Vector3 from{0, 0, 0};
  const Vector3 to{10, 0, 0};
  EXPECT_EQ(MoveTowards(from, to, 3), (Vector3{3, 0, 0}));
  EXPECT_EQ(MoveTowards(from, to, 20), to);
  // With no distance left there is no direction to move in, and the result must still be the
  // target.
  EXPECT_EQ(MoveTowards(to, to, 1), to);
  EXPECT_EQ(Lerp(from, to, 0.25f), (Vector3{2.5f, 0, 0}));
  EXPECT_EQ(Lerp(from, to, 2), to);
  // Lerp stops at the end for a fraction of 2, while the unclamped form runs on to twice the
  // distance.
  EXPECT_EQ(LerpUnclamped(from, to, 2), (Vector3{20, 0, 0}));
  EXPECT_EQ(Lerp(Vector2{0, 0}, Vector2{0, 4}, 1.5f), (Vector2{0, 4}));
  EXPECT_EQ(Scale(Vector3{1, 2, 3}, Vector3{4, 5, -6}), (Vector3{4, 10, -18}));
  // The normal need not have unit length: the dot product 4 over the squared length 4 removes one
  // whole (0, 2, 0). A zero normal defines no plane and leaves the vector unchanged.
  EXPECT_EQ(ProjectOnPlane(Vector3{1, 2, 3}, Vector3{0, 2, 0}), (Vector3{1, 0, 3}));
  EXPECT_EQ(ProjectOnPlane(Vector3{1, 2, 3}, Vector3::Zero()), (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(Dot(Vector3{1, 2, 3}, Vector3{4, -5, 6}), 12);
  EXPECT_FLOAT_EQ(Dot(Vector2{1, 2}, Vector2{3, 4}), 11);
}

// The direction turns on the great circle while the length goes linearly: a quarter turn from a
// length of 2 to a length of 4, halfway, is 45 degrees round at length 3.
TEST(VectorTest, SlerpTurnsTheDirectionAndBlendsTheLength) {
  struct Case {
    const char* what;
    Vector3 from;
    Vector3 to;
    float t;
    Vector3 expected;
  };
  const float half = std::sqrt(0.5f);
  // In the second case a tenth of a quarter turn is 9 degrees, or 0.05 pi, measured from z towards
  // x, hence sine on x and cosine on z. Exactly opposite ends do not settle a plane to turn in, so
  // a fixed axis does: the vertical, or x when the ends lie along the vertical themselves.
  const Case cases[] = {
      {"halfway round a quarter turn", {2, 0, 0}, {0, 0, 4}, 0.5f, Vector3{half, 0, half} * 3},
      {"a tenth of the way", {0, 0, 10}, {10, 0, 0}, 0.1f,
       Vector3{std::sin(0.05f * kPi), 0, std::cos(0.05f * kPi)} * 10},
      {"the start at 0", {1, 2, 3}, {-3, 1, 0}, 0, {1, 2, 3}},
      {"the end at 1", {1, 2, 3}, {-3, 1, 0}, 1, {-3, 1, 0}},
      {"a fraction past 1 stops at the end", {1, 0, 0}, {0, 1, 0}, 1.5f, {0, 1, 0}},
      {"a fraction below 0 stays at the start", {1, 0, 0}, {0, 1, 0}, -2, {1, 0, 0}},
      {"one direction: only the length moves", {0, 0, 2}, {0, 0, 6}, 0.25f, {0, 0, 3}},
      {"from zero: a straight line", {0, 0, 0}, {0, 0, 4}, 0.5f, {0, 0, 2}},
      {"to zero: a straight line", {4, 0, 0}, {0, 0, 0}, 0.25f, {3, 0, 0}},
      {"opposite ends turn about the vertical", {0, 0, 1}, {0, 0, -1}, 0.5f, {1, 0, 0}},
      {"opposite along the vertical turn about x", {0, 2, 0}, {0, -2, 0}, 0.5f, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    const Vector3 got = Slerp(c.from, c.to, c.t);
    // The bound is ten times wider than vector equality, which leaves room for rounding in the
    // turn.
    EXPECT_LT(Distance(got, c.expected), 1e-4f) << c.what << ": " << ToString(got);
  }
}

// Many small steps towards a point on the other side of the board, as the level camera glides,
// never cut through the middle: every step keeps its length between the two ends' lengths.
TEST(VectorTest, SlerpStepsStayOnTheArc) {
  Vector3 at{0, 10, -12};
  const Vector3 goal{12, 10, 0};
  for (int frame = 0; frame < 600; ++frame) {
    // Each step covers about 3.3% of what remains. Both ends have length 15.62, while the middle
    // of the straight line between them, (6, 10, -6), has only 13.11, so a cut through the middle
    // would fail the check below.
    at = Slerp(at, goal, 1 - std::exp(-2.0f / 60));
    EXPECT_GE(at.Length(), std::min(goal.Length(), Vector3{0, 10, -12}.Length()) - 1e-3f) << frame;
  }
  EXPECT_LT(Distance(at, goal), 1e-3f);
}

TEST(VectorTest, TextFormHasTwoDecimalsAndNoNegativeZero) {
  struct Case {
    Vector3 value;
    const char* expected;
  };
  // -0.004 rounds to zero and must lose its minus sign, while -0.006 rounds to -0.01 and keeps it.
  // 0.005001 lies just above the halfway point, so the result does not hang on how ties are
  // rounded.
  const Case cases[] = {
      {{1, 0, -2}, "(1.00, 0.00, -2.00)"},
      {{-0.0f, -0.001f, -0.004f}, "(0.00, 0.00, 0.00)"},
      {{-0.006f, 0.005001f, 12.345678f}, "(-0.01, 0.01, 12.35)"},
      {{-1e-9f, 100, -100.5f}, "(0.00, 100.00, -100.50)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.value), c.expected);
  EXPECT_EQ(ToString(Vector2{1, 2}), "(1.00, 2.00)");
  EXPECT_EQ(ToString(Vector2{-0.002f, -3}), "(0.00, -3.00)");
}

}  // namespace
}  // namespace engine
