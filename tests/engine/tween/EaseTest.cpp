// Tests for the easing curves: values from the textbook formulas, end points, and names.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Checks the easing curves against a table that holds five expected values for each curve. One
// test compares Evaluate with the table within a small tolerance, the next demands exact results
// at the ends and beyond them, and the last sends the same curves through their names and back.
// All three loop over kCurves, so a curve without a row goes untested; the size check in the name
// test guards against that.
struct CurveRow {
  EaseType type;
  float values[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from each curve's defining formula, e.g. InExpo(0.25) = 2^-7.5 = 0.005524272,
// InBack(0.5) = 2.70158 / 8 - 1.70158 / 4 = -0.0876975, OutBounce(0.5) = 7.5625 * (0.5 -
// 1.5 / 2.75)^2 + 0.75 = 0.765625, InElastic(0.5) = -2^-5 * sin(-5.75 * 2pi/3) = -0.015625.
const CurveRow kCurves[] = {
      {EaseType::Linear, {0, 0.25, 0.5, 0.75, 1}},
      {EaseType::InSine, {0, 0.07612047, 0.2928932, 0.6173166, 1}},
      {EaseType::OutSine, {0, 0.3826834, 0.7071068, 0.9238795, 1}},
      {EaseType::InOutSine, {0, 0.1464466, 0.5, 0.8535534, 1}},
      {EaseType::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
      {EaseType::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
      {EaseType::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
      {EaseType::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
      {EaseType::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
      {EaseType::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
      {EaseType::InQuart, {0, 0.00390625, 0.0625, 0.3164062, 1}},
      {EaseType::OutQuart, {0, 0.6835938, 0.9375, 0.9960938, 1}},
      {EaseType::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
      {EaseType::InQuint, {0, 0.0009765625, 0.03125, 0.2373047, 1}},
      {EaseType::OutQuint, {0, 0.7626953, 0.96875, 0.9990234, 1}},
      {EaseType::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
      {EaseType::InExpo, {0, 0.005524272, 0.03125, 0.1767767, 1}},
      {EaseType::OutExpo, {0, 0.8232233, 0.96875, 0.9944757, 1}},
      {EaseType::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
      {EaseType::InCirc, {0, 0.03175416, 0.1339746, 0.3385622, 1}},
      {EaseType::OutCirc, {0, 0.6614378, 0.8660254, 0.9682458, 1}},
      {EaseType::InOutCirc, {0, 0.0669873, 0.5, 0.9330127, 1}},
      {EaseType::InBack, {0, -0.06413656, -0.0876975, 0.1825903, 1}},
      {EaseType::OutBack, {0, 0.8174097, 1.087697, 1.064137, 1}},
      {EaseType::InOutBack, {0, -0.09968184, 0.5, 1.099682, 1}},
      {EaseType::InElastic, {0, -0.005524272, -0.015625, 0.08838835, 1}},
      {EaseType::OutElastic, {0, 0.9116117, 1.015625, 1.005524, 1}},
      {EaseType::InOutElastic, {0, 0.01196944, 0.5, 0.9880306, 1}},
      {EaseType::InBounce, {0, 0.02734375, 0.234375, 0.5273438, 1}},
      {EaseType::OutBounce, {0, 0.4726562, 0.765625, 0.9726562, 1}},
      {EaseType::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

TEST(EaseTest, EveryCurveMatchesItsFormula) {
  // These must stay in the column order of CurveRow::values. Quarters are exact in binary, so the
  // input adds no rounding error.
  const float times[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const CurveRow& row : kCurves) {
    for (int i = 0; i < 5; ++i) {
      // The table is rounded to about seven digits: InQuart(0.75) is 0.31640625 but is listed as
      // 0.3164062.
      EXPECT_NEAR(Evaluate(row.type, times[i]), row.values[i], 1e-6f)
          << EaseTypeName(row.type) << " at " << times[i];
    }
  }
}

TEST(EaseTest, EveryCurveIsExactAtTheEndsAndClampsOutside) {
  for (const CurveRow& row : kCurves) {
    // The formula alone cannot give this for each curve: InExpo at 0 would be 2^-10, about 0.001.
    // The ends need exact values so that a finished motion rests on its target.
    EXPECT_EQ(Evaluate(row.type, 0), 0.0f) << EaseTypeName(row.type);
    EXPECT_EQ(Evaluate(row.type, 1), 1.0f) << EaseTypeName(row.type);
    // The time is what gets clamped, not the result. Unclamped, InQuad(-0.5) would give 0.25,
    // while InBack must still be free to dip below 0 inside the range.
    EXPECT_EQ(Evaluate(row.type, -0.5f), 0.0f) << EaseTypeName(row.type);
    EXPECT_EQ(Evaluate(row.type, 1.5f), 1.0f) << EaseTypeName(row.type);
  }
}

TEST(EaseTest, NamesAreTheEnumeratorSpellingsBothWays) {
  // InOutBounce has the value 30, so 31 rows are expected. An enumerator added after it would
  // escape this count unless this line names the new last one.
  EXPECT_EQ(std::size(kCurves), static_cast<size_t>(EaseType::InOutBounce) + 1);
  // Fixed spellings are needed beside the round trip below, which would still pass if two names
  // were swapped in both directions.
  EXPECT_STREQ(EaseTypeName(EaseType::InOutExpo), "InOutExpo");
  EXPECT_STREQ(EaseTypeName(EaseType::Linear), "Linear");
  EXPECT_STREQ(EaseTypeName(EaseType::OutBounce), "OutBounce");
  for (const CurveRow& row : kCurves) {
    EXPECT_EQ(EaseTypeFromName(EaseTypeName(row.type)), row.type) << EaseTypeName(row.type);
  }
  // Matching is exact in case and spacing, and an unknown name gives no value instead of a default
  // curve.
  EXPECT_EQ(EaseTypeFromName("inOutExpo"), std::nullopt);
  EXPECT_EQ(EaseTypeFromName("InOutExpo "), std::nullopt);
  EXPECT_EQ(EaseTypeFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
