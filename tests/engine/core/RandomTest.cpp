// Random numbers: reproducible from a seed, inclusive integer ranges, unit directions.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

// Compares draws from seeded generators, then takes thousands of them to check ranges and
// directions. The third generator has to part from the other two only once in 100 draws, since
// different seeds may still agree on single values.
TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  engine::Random a(7);
  engine::Random b(7);
  engine::Random c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs = differs || x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, IntegerRangesIncludeBothEnds) {
  engine::Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = random.Range(-2, 2);
    ASSERT_GE(x, -2);
    ASSERT_LE(x, 2);
    seen.insert(x);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(random.Range(4, 4), 4);
  // Reversed bounds must still give a value from 7 to 9.
  const int reversed = random.Range(9, 7);
  EXPECT_TRUE(reversed >= 7 && reversed <= 9);
}

TEST(RandomTest, UnitVectorsHaveLengthOneAndSpreadOverTheSphere) {
  engine::Random random(3);
  engine::Vector3 sum;
  for (int i = 0; i < 4000; ++i) {
    const engine::Vector3 v = random.OnUnitSphere();
    ASSERT_NEAR(v.Length(), 1.0f, 1e-5f);
    sum += v;
  }
  // Evenly spread directions cancel out, so their mean is close to zero.
  EXPECT_LT((sum / 4000.0f).Length(), 0.05f);
}

}  // namespace
