// Tests for rotations: the z-x-y Euler order, read-back angles, look rotation and interpolation.
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Flips all four components, which gives another quaternion for the same rotation. The tests use
// it to show that equality, angles and interpolation do not depend on the sign. Elsewhere they
// build rotations from degrees, apply them to vectors and compare the outcome within the tolerance
// of the types, so a rotation is judged by its effect as well as by its components.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// The rows with a single axis settle the signs, for example that a positive x angle tips Forward
// down. The rows with two axes settle the order, since another order would give a different
// vector.
TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
  struct Case {
    Vector3 degrees;
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      // z takes Right to Up, then x takes Up to Forward (x first would end at Up).
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
      // z takes Up to Left, then y takes Left to Forward (y first would end at Left).
      {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
      // x tips Forward to (0, -sin 30, cos 30), then y turns it by 45.
      {{30, 45, 60}, Vector3::Forward(), {0.6123724f, -0.5f, 0.6123724f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quaternion::Euler(c.degrees) * c.input, c.expected) << ToString(c.degrees);
  }
}

TEST(QuaternionTest, EulerIsTheProductOfAxisRotations) {
  // In a product the rightmost factor acts first, so this reads as z, then x, then y.
  const Quaternion product = Quaternion::AngleAxis(45, Vector3::Up()) *
                             Quaternion::AngleAxis(30, Vector3::Right()) *
                             Quaternion::AngleAxis(60, Vector3::Forward());
  const Quaternion euler = Quaternion::Euler(30, 45, 60);
  EXPECT_EQ(euler, product);
  // The probe lies on no axis, so an error in any of the three turns would move it.
  const Vector3 probe{0.3f, -1.2f, 2.5f};
  EXPECT_EQ(euler * probe, product * probe);
  // The axis has length 5 and must be normalised, or the result would not be a pure rotation. A
  // zero axis has no direction and gives the identity.
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3{0, 5, 0}) * Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
}

// Angles come back from 0 up to but not including 360, so -30 reads as 330 and 730 as 10. The
// literal 359.99999f is rounded to 360 as a float and must read as 0.
TEST(QuaternionTest, EulerAnglesReadBackNormalisedToFullTurn) {
  struct Case {
    Vector3 degrees;
    Vector3 expected;
  };
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},     {{10, 200, 300}, {10, 200, 300}},
      {{80, 10, 350}, {80, 10, 350}},   {{0, -90, 0}, {0, 270, 0}},
      {{-30, 0, 0}, {330, 0, 0}},       {{0, 0, -45}, {0, 0, 315}},
      {{0, 360, 0}, {0, 0, 0}},         {{0, 730, 0}, {0, 10, 0}},
      {{-10, -20, -30}, {350, 340, 330}}, {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 0}, {0, 0, 0}},           {{0, 359.99999f, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 angles = Quaternion::Euler(c.degrees).EulerAngles();
    EXPECT_EQ(angles, c.expected) << ToString(c.degrees);
    // The comparison above tolerates small errors, so an angle such as -1e-6 would pass as 0.
    // These strict bounds catch it.
    for (const float angle : {angles.x, angles.y, angles.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
  }
}

// The angles need not come back as they went in: (120, 30, 40) is the same rotation as (60, 210,
// 220). The test therefore rebuilds a rotation from the angles and compares rotations, including
// turns beyond 360 and pitches at or close to 90 degrees.
TEST(QuaternionTest, EulerAnglesAlwaysRebuildTheSameRotation) {
  const Vector3 cases[] = {{120, 30, 40}, {180, 0, 0}, {-450, 725, -30}, {90, 30, 20},
                           {-90, 30, 20}, {89.9f, 10, 5}, {269.99f, 300, 100}, {45, 45, 45}};
  for (const Vector3& degrees : cases) {
    const Quaternion q = Quaternion::Euler(degrees);
    EXPECT_EQ(Quaternion::Euler(q.EulerAngles()), q) << ToString(degrees);
    const Vector3 probe{0.3f, -1.2f, 2.5f};
    EXPECT_EQ(Quaternion::Euler(q.EulerAngles()) * probe, q * probe) << ToString(degrees);
  }
}

// With the pitch at 90 degrees either way, y and z turn about the same line and only their
// combination can be recovered. It goes into y and z reads 0: 30 - 20 = 10 looking down, 30 + 20 =
// 50 looking up.
TEST(QuaternionTest, EulerAnglesAtThePolesPutTheTurnInY) {
  EXPECT_EQ(Quaternion::Euler(90, 30, 0).EulerAngles(), (Vector3{90, 30, 0}));
  EXPECT_EQ(Quaternion::Euler(-90, 30, 0).EulerAngles(), (Vector3{270, 30, 0}));
  // Looking straight down, a roll of 20 is the same as turning 20 less.
  EXPECT_EQ(Quaternion::Euler(90, 30, 20).EulerAngles(), (Vector3{90, 10, 0}));
  // Looking straight up, roll and turn add.
  EXPECT_EQ(Quaternion::Euler(-90, 30, 20).EulerAngles(), (Vector3{270, 50, 0}));
}

// The y angle follows from x and z, so (1, 0, 1) gives 45, and looking downwards is a positive x
// angle. A zero direction falls back to the identity.
TEST(QuaternionTest, LookRotationFacesForwardWithWorldUp) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(Quaternion::LookRotation(Vector3{1, 0, 1}).EulerAngles(), (Vector3{0, 45, 0}));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Back()).EulerAngles(), (Vector3{0, 180, 0}));
  EXPECT_EQ(Quaternion::LookRotation(Vector3{0, -1, 1}).EulerAngles(), (Vector3{45, 0, 0}));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // The second argument replaces the world up. Taking Right as up is a roll of -90 degrees,
  // written as 270.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()),
            Quaternion::Euler(0, 0, 270));

  const Vector3 directions[] = {{3, 1, -2}, {-1, -4, 0.5f}, {0, 0.2f, -1}, {5, 0, 0.01f}};
  for (const Vector3& direction : directions) {
    const Quaternion look = Quaternion::LookRotation(direction);
    // A rotation keeps lengths, so the result is compared with the direction scaled to length 1.
    EXPECT_EQ(look * Vector3::Forward(), direction.Normalized()) << ToString(direction);
    // No roll: right stays level and up keeps pointing upwards.
    EXPECT_NEAR(Dot(look * Vector3::Right(), Vector3::Up()), 0.0f, 1e-6f);
    EXPECT_GT((look * Vector3::Up()).y, 0.0f);
  }
}

// Here the direction is parallel to the world up, so their cross product is zero and cannot supply
// a right axis. The result must still be a valid rotation, namely a pitch of 90 degrees with no
// turn or roll.
TEST(QuaternionTest, LookRotationStraightUpOrDownIsAPlainPitch) {
  const Quaternion up = Quaternion::LookRotation(Vector3::Up());
  EXPECT_EQ(up * Vector3::Forward(), Vector3::Up());
  EXPECT_EQ(up, Quaternion::Euler(-90, 0, 0));
  const Quaternion down = Quaternion::LookRotation(Vector3::Down());
  EXPECT_EQ(down * Vector3::Forward(), Vector3::Down());
  EXPECT_EQ(down, Quaternion::Euler(90, 0, 0));
}

TEST(QuaternionTest, InverseUndoesAndEqualityMeansSameRotation) {
  const Quaternion q = Quaternion::Euler(30, 45, 60);
  const Vector3 probe{0.3f, -1.2f, 2.5f};
  EXPECT_EQ(q * q.Inverse(), Quaternion::Identity());
  EXPECT_EQ(q.Inverse() * (q * probe), probe);
  EXPECT_EQ(q, Negated(q));
  // For a half-degree turn the dot product with the identity is about 0.9999905, so an equality
  // based on it needs a tolerance tighter than 1e-5 to tell the two apart.
  EXPECT_NE(Quaternion::Euler(0, 0.5f, 0), Quaternion::Identity());
  EXPECT_EQ((Quaternion{0, 0, 0, 3}).Normalized(), Quaternion::Identity());
  EXPECT_FLOAT_EQ((Quaternion{0, 3, 0, 4}).Normalized().y, 0.6f);
}

// The headings 10 and 350 are 20 degrees apart across zero, not 340, and negating one of them must
// not change that.
TEST(QuaternionTest, AngleIsTheSmallestTurnBetween) {
  EXPECT_NEAR(Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-4f);
  EXPECT_NEAR(Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20, 1e-4f);
  EXPECT_NEAR(Angle(Quaternion::Euler(0, 10, 0), Negated(Quaternion::Euler(0, 350, 0))), 20,
              1e-4f);
  // The cosine of such a small half angle rounds to 1 in a float, so taking its arc cosine would
  // give 0 and not 0.01.
  EXPECT_NEAR(Angle(Quaternion::Identity(), Quaternion::Euler(0.01f, 0, 0)), 0.01f, 1e-5f);
  EXPECT_FLOAT_EQ(Dot(Quaternion::Identity(), Quaternion{0, 1, 0, 0}), 0);
}

// Slerp turns at an even rate, so a third of the way to 90 is 30. Factors outside 0 to 1 are
// clamped except in the unclamped form, where 2 continues to 180.
TEST(QuaternionTest, SlerpAndLerpTakeTheShortPath) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Slerp(from, to, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(Slerp(from, to, 2), to);
  EXPECT_EQ(Slerp(from, to, -1), from);
  EXPECT_EQ(SlerpUnclamped(from, to, 2), Quaternion::Euler(0, 180, 0));
  // At the midpoint Lerp agrees with Slerp by symmetry, so this factor allows an exact comparison.
  EXPECT_EQ(Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Lerp(from, to, 5), to);
  // 10 and 350 meet at 0, not at 180; negating the target must not change the path.
  const Quaternion ten = Quaternion::Euler(0, 10, 0);
  const Quaternion threeFifty = Quaternion::Euler(0, 350, 0);
  EXPECT_EQ(Slerp(ten, threeFifty, 0.5f), Quaternion::Identity());
  EXPECT_EQ(Slerp(ten, Negated(threeFifty), 0.5f), Quaternion::Identity());
  EXPECT_EQ(Lerp(ten, Negated(threeFifty), 0.5f), Quaternion::Identity());
  // With equal ends the angle between them is 0, and dividing by its sine would give NaN.
  EXPECT_EQ(Slerp(ten, ten, 0.5f), ten);
}

// The last argument is the largest turn in degrees. A limit of 120 exceeds the 90 that remain, so
// the result is the target, and starting on the target must not divide by a zero angle.
TEST(QuaternionTest, RotateTowardsStepsWithoutPassing) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(RotateTowards(Quaternion::Identity(), target, 30), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(RotateTowards(Quaternion::Identity(), target, 120), target);
  EXPECT_EQ(RotateTowards(target, target, 5), target);
}

TEST(QuaternionTest, TextFormHasFiveDecimals) {
  EXPECT_EQ(ToString(Quaternion::Identity()), "(0.00000, 0.00000, 0.00000, 1.00000)");
  EXPECT_EQ(ToString(Quaternion::Euler(0, 90, 0)), "(0.00000, 0.70711, 0.00000, 0.70711)");
  // A value that rounds to zero is printed without a minus sign, but the sign of w stays. Two
  // quaternions that compare equal can therefore have different texts.
  EXPECT_EQ(ToString(Quaternion{-1e-9f, 0, 0, -1}), "(0.00000, 0.00000, 0.00000, -1.00000)");
}

}  // namespace
}  // namespace engine
