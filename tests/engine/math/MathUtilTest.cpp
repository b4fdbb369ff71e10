// Tests for the scalar rules: rounding, tolerance, wrapping, damping and number text.
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Pins the scalar helpers to values worked out by hand, mostly at the points where two plausible
// rules differ. The helpers are called with plain numbers, and only SmoothDamp carries state from
// call to call, through the velocity that it updates by reference. In this test 2.5 must give 2,
// where rounding halves away from zero would give 3, and both the float and the int version must
// agree.
TEST(MathUtilTest, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    float expected;
  };
  // The last value, 10000001, is still exact as a float and must come back unchanged. Adding 0.5
  // to it first would round to 10000002, because floats of that size are 1 apart. For -0.5 the
  // comparison accepts either sign of zero.
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                        {1.5f, 2}, {-0.5f, 0}, {2.4999f, 2}, {2.5001f, 3}, {-1.2f, -1},
                        {-1.7f, -2}, {7.0f, 7}, {1e7f + 1, 1e7f + 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    EXPECT_EQ(RoundHalfEvenToInt(c.value), static_cast<int>(c.expected)) << c.value;
  }
}

// Converting a float outside the range of int is undefined in C++, so large values must be limited
// before the cast, and NaN needs an answer of its own.
TEST(MathUtilTest, RoundHalfEvenToIntStaysInRange) {
  EXPECT_EQ(RoundHalfEvenToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundHalfEvenToInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundHalfEvenToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The pairs lie on either side of a tolerance of 1e-5 that grows with the values. At 1e6 it is
// about 10, so a difference of 5 passes and 20 fails, while close to 0 it does not shrink below
// 1e-5.
TEST(MathUtilTest, ApproximatelyIsAbsoluteNearOneAndRelativeBeyond) {
  EXPECT_TRUE(Approximately(1.0f, 1.000005f));
  EXPECT_FALSE(Approximately(1.0f, 1.00002f));
  EXPECT_FALSE(Approximately(0.0f, 2e-5f));
  EXPECT_TRUE(Approximately(0.0f, 5e-6f));
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 5.0f));
  EXPECT_FALSE(Approximately(1e6f, 1e6f + 20.0f));
}

TEST(MathUtilTest, InterpolationClampsWhereItShould) {
  EXPECT_FLOAT_EQ(Lerp(0, 10, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 12.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1);
  // A range of zero width would divide by zero, so the answer is fixed at 0 for any value.
  EXPECT_FLOAT_EQ(InverseLerp(5, 5, 7), 0);
  EXPECT_FLOAT_EQ(Clamp(-3, -1, 1), -1);
  EXPECT_FLOAT_EQ(Clamp01(2), 1);
}

// The step is a positive distance whichever way the target lies, so going from 10 to 0 by 3 gives
// 7. A step longer than the remaining distance lands exactly on the target.
TEST(MathUtilTest, MoveTowardsNeverPassesTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(10, 0, 3), 7);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 20), 10);
  EXPECT_FLOAT_EQ(MoveTowards(-1, -2, 5), -2);
}

// Repeat brings negative input into the range as well: -10 gives 350, where fmod would leave -10.
// PingPong runs up and down over twice its length, so with length 2 the value 5 wraps to 1, and 3
// folds back to 4 - 3 = 1. DeltaAngle picks the shorter turn and reports a half turn as +180 from
// both sides.
TEST(MathUtilTest, RepeatPingPongAndDeltaAngleWrap) {
  EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
  EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
  EXPECT_FLOAT_EQ(Repeat(720, 360), 0);
  EXPECT_FLOAT_EQ(PingPong(1.5f, 2), 1.5f);
  EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(PingPong(5, 2), 1);
  EXPECT_FLOAT_EQ(PingPong(-1, 2), 1);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(0, -180), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(-720, 45), 45);
}

TEST(MathUtilTest, SmoothDampTakesTheHandComputedStep) {
  // omega = 2, k = 0.2, e = 1 / (1 + 0.2 + 0.0192 + 0.00188) = 0.8189472.
  float velocity = 0;
  // The start is 10 below the target, so the new value is 10 - (10 + 2) * 0.8189472, about
  // 0.17263. The new velocity is 2 * 2 * 0.8189472, about 3.27579.
  EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 0.1f), 0.1726341f, 1e-5f);
  EXPECT_NEAR(velocity, 3.275789f, 1e-5f);

  // A speed limit of 5 over a smooth time of 1 caps the pull at a change of 5.
  velocity = 0;
  // With the pull capped at 5 the step aims at 5 and not at 10: 5 - (5 + 1) * 0.8189472 is about
  // 0.08632.
  EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 0.1f, 5), 0.08631703f, 1e-5f);
  EXPECT_NEAR(velocity, 1.637894f, 1e-5f);
}

TEST(MathUtilTest, SmoothDampStopsOnTheTargetInsteadOfPassingIt) {
  // Carried velocity of 100 would throw the value far past 1 in this step.
  float velocity = 100;
  EXPECT_EQ(SmoothDamp(0, 1, velocity, 1, 0.1f), 1.0f);
  // The velocity is cleared along with the stop, otherwise the next call would carry the value
  // past the target.
  EXPECT_EQ(velocity, 0.0f);

  struct Case {
    float start;
    float target;
    float smoothTime;
    float deltaTime;
  };
  // The rows include a downward move, a time step ten times the smooth time, and a smooth time of
  // zero, which must not lead to a division by zero.
  const Case cases[] = {{0, 10, 0.3f, 1.0f / 60}, {5, -5, 0.05f, 0.5f}, {0, 1, 0.0f, 0.1f},
                        {-3, 7, 2.0f, 1.0f / 3}};
  for (const Case& c : cases) {
    float value = c.start;
    // Velocity left over from the previous row would disturb the start of this one.
    velocity = 0;
    for (int step = 0; step < 2000; ++step) {
      value = SmoothDamp(value, c.target, velocity, c.smoothTime, c.deltaTime);
      // Measured as a share of the whole way, so the bounds 0 and 1 hold for upward and downward
      // moves alike.
      const float travelled = (value - c.start) / (c.target - c.start);
      // An assertion rather than an expectation, so that one bad step ends the test without
      // repeating the failure for the remaining steps.
      ASSERT_GE(travelled, 0.0f) << "step " << step;
      ASSERT_LE(travelled, 1.0f) << "step " << step;
    }
    EXPECT_NEAR(value, c.target, 1e-4f);
  }
}

// Uses the fewest digits that read back as the same value of the same type. A float 0.1 must
// therefore not be widened to double first, as that would print digits such as 0.10000000149.
// Negative zero loses its sign, and the form with an exponent is used for 1e15 but not for
// 1000000.
TEST(MathUtilTest, FormatNumberPrintsTheShortestRoundTripForm) {
  EXPECT_EQ(FormatNumber(2.0), "2");
  EXPECT_EQ(FormatNumber(0.5), "0.5");
  EXPECT_EQ(FormatNumber(-3.25), "-3.25");
  EXPECT_EQ(FormatNumber(0.1), "0.1");
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(FormatNumber(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(FormatNumber(-0.0), "0");
  EXPECT_EQ(FormatNumber(1000000.0), "1000000");
  EXPECT_EQ(FormatNumber(1e-7), "1e-07");
  EXPECT_EQ(FormatNumber(1.5e20), "1.5e+20");
  EXPECT_EQ(FormatNumber(1e15), "1e+15");
  EXPECT_EQ(FormatNumber(123456.7f), "123456.7");
  EXPECT_EQ(FormatNumber(16777216.0f), "16777216");
  EXPECT_EQ(FormatNumber(0.00012), "0.00012");
  EXPECT_EQ(FormatNumber(-1234.5), "-1234.5");
  EXPECT_EQ(FormatNumber(3e-5f), "0.00003");
  EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(FormatNumber(2), "2");
  EXPECT_EQ(FormatNumber(-17), "-17");
}

}  // namespace
}  // namespace engine
