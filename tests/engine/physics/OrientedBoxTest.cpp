// The exact box tests where a cheaper test would be wrong: boxes kept apart only by a gap between
// two edges, and the skewed box under a rotated child of an unevenly scaled parent.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixtures.h"
#include "engine/physics/OrientedBox.h"

namespace physicstest {
namespace {

using engine::OrientedBox;
using engine::Vector3;

using OrientedBoxTest = PhysicsTest;

TEST_F(OrientedBoxTest, BoxesSeparatedOnlyAcrossTwoEdgesDoNotOverlap) {
  // A's edge along z and B's edge along y face each other across a small gap along x; no face of
  // either box separates them, only the axis across both edges does.
  engine::Object& a = world.CreateObject("A");
  a.GetTransform().SetEulerAngles({0, 0, 45});
  engine::Object& b = world.CreateObject("B");
  b.GetTransform().SetEulerAngles({0, 45, 0});
  const float touching = 2 * std::sqrt(2.0f);  // both cubes have half edges of 1
  for (const auto& [gap, overlaps] : {std::pair{0.05f, false}, std::pair{-0.05f, true}}) {
    SCOPED_TRACE(gap);
    b.GetTransform().SetPosition({touching + gap, 0, 0});
    const OrientedBox boxA = OrientedBox::Of(a.GetTransform(), Vector3::Zero(), {2, 2, 2});
    const OrientedBox boxB = OrientedBox::Of(b.GetTransform(), Vector3::Zero(), {2, 2, 2});
    EXPECT_EQ(boxA.Overlaps(boxB), overlaps);
    EXPECT_EQ(boxB.Overlaps(boxA), overlaps);
  }
}

TEST_F(OrientedBoxTest, ATurnedChildOfAnUnevenlyScaledParentIsASkewedBox) {
  // The unit square turned 45 degrees, then stretched twice along x: a rhombus with tips at
  // x = +-1.414 and y = +-0.707.
  engine::Object& parent = world.CreateObject("Parent");
  parent.GetTransform().SetLocalScale({2, 1, 1});
  engine::Object& child = world.CreateObject("Child", &parent);
  child.GetTransform().SetLocalEulerAngles({0, 0, 45});
  const OrientedBox box = OrientedBox::Of(child.GetTransform(), Vector3::Zero(), Vector3::One());
  EXPECT_TRUE(box.Contains({1.0f, 0.1f, 0}));
  EXPECT_FALSE(box.Contains({1.0f, 0.3f, 0}));
  EXPECT_TRUE(box.Contains({1.41f, 0, 0}));
  EXPECT_FALSE(box.Contains({0, 0.72f, 0}));
  const auto entry = box.RayEntry({-5, 0, 0}, {1, 0, 0}, 10);
  ASSERT_TRUE(entry.has_value());
  EXPECT_NEAR(*entry, 5 - std::sqrt(2.0f), 1e-4f);
}

TEST_F(OrientedBoxTest, AFlatBoxIsNeverHitOrEntered) {
  const OrientedBox flat =
      OrientedBox::Of(world.CreateObject("Flat").GetTransform(), Vector3::Zero(), {1, 0, 1});
  const OrientedBox solid =
      OrientedBox::Of(world.CreateObject("Solid").GetTransform(), Vector3::Zero(), Vector3::One());
  EXPECT_TRUE(flat.IsFlat());
  EXPECT_FALSE(flat.Contains(Vector3::Zero()));
  EXPECT_FALSE(flat.Overlaps(solid));
  EXPECT_FALSE(flat.RayEntry({0, 5, 0}, {0, -1, 0}, 10).has_value());
}

}  // namespace
}  // namespace physicstest
