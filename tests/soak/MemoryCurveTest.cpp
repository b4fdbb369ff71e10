// The soak's memory judgement: a rise of either measure past the allowance after the first sample
// fails the run, ups and downs within it do not, and the printed curve keeps its ends.
#include "tests/soak/MemoryCurve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace soak {
namespace {

// Tests MemoryCurve from two sides. The first two tests feed it hand-made samples of frame,
// resident bytes and heap bytes, so the growth, the flat verdict and the printed lines can be
// checked to the exact figure. The last test takes two real readings around an allocation and
// checks that both measures follow it. Sizes are in decimal megabytes, the unit of the printed
// lines.
constexpr int64_t kMB = 1'000'000;

// Samples go in by the order of the list, so its first entry becomes the baseline that growth is
// measured from.
MemoryCurve CurveOf(const std::vector<MemorySample>& samples) {
  MemoryCurve curve;
  for (const MemorySample& sample : samples) curve.Add(sample);
  return curve;
}

TEST(MemoryCurveTest, GrowthIsTheHighestRiseOfEitherMeasureAboveTheFirstSample) {
  struct Case {
    const char* what;
    std::vector<MemorySample> samples;
    int64_t growth;
    bool flat;
  };
  // The allowance is inclusive: a rise of exactly kMB is still flat. In the creeping case each
  // step is 600'000 bytes, within the allowance, but the total over the first sample is 1'200'000,
  // so a comparison of neighbouring samples would miss it.
  const std::vector<Case> cases = {
      {"no samples", {}, 0, true},
      {"one sample", {{1, 50 * kMB, 20 * kMB}}, 0, true},
      {"falls below the first", {{1, 50 * kMB, 20 * kMB}, {2, 40 * kMB, 10 * kMB}}, 0, true},
      {"up and back within the allowance",
       {{1, 50 * kMB, 20 * kMB}, {2, 50 * kMB + 900'000, 20 * kMB}, {3, 50 * kMB, 20 * kMB}},
       900'000,
       true},
      {"exactly the allowance", {{1, 50 * kMB, 20 * kMB}, {2, 51 * kMB, 20 * kMB}}, kMB, true},
      {"the heap creeps past it while resident memory holds",
       {{1, 50 * kMB, 20 * kMB}, {2, 50 * kMB, 20 * kMB + 600'000}, {3, 50 * kMB, 20 * kMB + 1'200'000}},
       1'200'000,
       false},
      {"a peak in the middle counts though the end is back down",
       {{1, 50 * kMB, 20 * kMB}, {2, 53 * kMB, 20 * kMB}, {3, 50 * kMB, 20 * kMB}},
       3 * kMB,
       false},
  };
  for (const Case& each : cases) {
    const MemoryCurve curve = CurveOf(each.samples);
    EXPECT_EQ(curve.Growth(), each.growth) << each.what;
    EXPECT_EQ(curve.IsFlat(), each.flat) << each.what;
  }
}

TEST(MemoryCurveTest, LinesSpreadOverTheSamplesKeepingTheFirstAndTheLast) {
  std::vector<MemorySample> samples;
  for (uint64_t round = 1; round <= 20; ++round) samples.push_back({round * 100, 50 * kMB, 20 * kMB});
  // Only the last sample rises, so the +0.25 MB expected below can appear only if the last sample
  // survives the thinning from 20 to 4.
  samples.back().residentBytes += 250'000;
  const std::vector<std::string> lines = CurveOf(samples).Lines(4);
  // Fatal on purpose: front() and back() may not be called on an empty vector.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines.front(), testing::HasSubstr("frame       100: resident 50.00 MB (+0.00 MB)"));
  EXPECT_THAT(lines.back(), testing::HasSubstr("frame      2000: resident 50.25 MB (+0.25 MB)"));
  // Asking for more lines than there are samples gives one line a sample, with no padding or
  // repeats.
  EXPECT_EQ(CurveOf({samples.begin(), samples.begin() + 2}).Lines(8).size(), 2u);
}

TEST(MemoryCurveTest, MeasureSeesMemoryTheProgramHolds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's allocator reports no heap figures";
#endif
  const MemorySample before = MemoryCurve::Measure(1);
  constexpr size_t kHeld = 8 * 1024 * 1024;
  auto held = std::make_unique<char[]>(kHeld);
  for (size_t i = 0; i < kHeld; i += 4096) held[i] = 1;  // touched, so it is resident
  const MemorySample after = MemoryCurve::Measure(2);
  EXPECT_GE(after.heapBytes - before.heapBytes, static_cast<int64_t>(kHeld));
  // The resident figure covers the whole process, whose other pages may leave memory between the
  // readings, so half of the block is enough here.
  EXPECT_GE(after.residentBytes - before.residentBytes, static_cast<int64_t>(kHeld) / 2);
}

}  // namespace
}  // namespace soak
