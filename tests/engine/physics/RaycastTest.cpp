// The ray test: the nearest box on the mask's layers within the distance, exact for rotated,
// scaled and parented boxes, and blind to what is hidden, disabled or a trigger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::BoxCollider;
using engine::LayerMask;
using engine::Physics;
using engine::Quaternion;
using engine::TriggerQuery;
using engine::Vector3;

using RaycastTest = PhysicsTest;

// The far box is created before the near one, so returning the first box found would give the
// wrong answer.
TEST_F(RaycastTest, HitsTheNearestBoxAlongTheRayWhateverTheSceneOrder) {
  Box("Far", {6, 0, 0});
  Box("Near", {3, 0, 0});
  Box("Behind", {-3, 0, 0});
  Box("Aside", {3, 2, 0});

  // The direction is 5 long, yet the distance comes back in world units: the near face is at 3 -
  // 0.5 = 2.5. A result measured in multiples of the direction would be 0.5.
  const auto hit = Physics::Raycast(world, {0, 0, 0}, {5, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->Name(), "Near");
  EXPECT_EQ(hit->collider, hit->object->GetComponent<BoxCollider>());
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  EXPECT_EQ(hit->point, Vector3(2.5f, 0, 0));

  const auto backwards = Physics::Raycast(world, {0, 0, 0}, {-1, 0, 0});
  ASSERT_TRUE(backwards.has_value());
  EXPECT_EQ(backwards->object->Name(), "Behind");
  EXPECT_FALSE(Physics::Raycast(world, {0, 0, 0}, {0, 0, 1}).has_value());
  // A zero direction cannot be normalized; it counts as a miss.
  EXPECT_FALSE(Physics::Raycast(world, {0, 0, 0}, Vector3::Zero()).has_value());
}

TEST_F(RaycastTest, BoxesEnteredAtTheSameDistanceGoToTheFirstInSceneOrder) {
  // The boxes span z -0.3 to 0.7 and -0.7 to 0.3, so the ray at z = 0 enters both at x = 2.5. A
  // later box must be strictly nearer to replace the one already found.
  Box("First", {3, 0, 0.2f});
  Box("Second", {3, 0, -0.2f});
  const auto hit = Physics::Raycast(world, {0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->Name(), "First");
}

TEST_F(RaycastTest, MaskAndMaximumDistanceDecideWhatCounts) {
  engine::Layers::SetName(8, "Obstacle");
  engine::Layers::SetName(9, "Wall");
  // The wall's near face is at 2.5 and the obstacle's at 5.5, and both leave layer 0. The limits
  // in the cases sit on or just short of these faces.
  BoxCollider& wall = Box("Wall", {3, 0, 0});
  wall.GetObject().SetLayer(9);
  BoxCollider& obstacle = Box("Obstacle", {6, 0, 0});
  obstacle.GetObject().SetLayer(8);

  struct Case {
    LayerMask mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
  };
  // The mask filters before the nearest box is chosen, so the wall does not shield the obstacle
  // when only Obstacle is asked for. The maximum distance is inclusive: 2.5 reaches the wall, 2.4
  // does not. Layer 0 finds nothing because both boxes have moved off it.
  const Case cases[] = {
      {LayerMask::All(), 10, "Wall"},
      {LayerMask::FromNames({"Obstacle"}), 10, "Obstacle"},
      {LayerMask::FromNames({"Obstacle"}), 5.5f, "Obstacle"},  // the entry is exactly at 5.5
      {LayerMask::FromNames({"Obstacle"}), 5.49f, nullptr},
      {LayerMask::FromNames({"Wall", "Obstacle"}), 2.4f, nullptr},
      {LayerMask::FromLayer(0), 10, nullptr},
      {LayerMask::None(), 10, nullptr},
      {LayerMask(1u << 9), 2.5f, "Wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask.Bits() << ", max " << c.maxDistance);
    const auto hit = Physics::Raycast(world, {0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.has_value());
    } else {
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->object->Name(), c.expected);
    }
  }
}

// Each excluded box ahead of the origin has its face nearer than Solid's at 4.5: UnderHidden 1.3,
// Hidden 1.5, Disabled 2.5, Trigger 3.5. Any one counted by mistake would therefore take the hit
// from Solid.
TEST_F(RaycastTest, HiddenDisabledAndTriggerBoxesAndBoxesHoldingTheOriginAreNotHit) {
  Box("Hidden", {2, 0, 0}).GetObject().SetActive(false);
  Box("Disabled", {3, 0, 0}).SetEnabled(false);
  Box("Trigger", {4, 0, 0}, Vector3::One(), true);
  // Spans -1.5 to 1.5 on each axis, so the ray starts inside it. That must not be reported as a
  // hit at distance 0.
  Box("Around", {0, 0, 0}, {3, 3, 3});
  Box("Solid", {5, 0, 0});
  engine::Object& parent = world.CreateObject("Parent");
  Box("UnderHidden", {1.8f, 0, 0}).GetObject().SetParent(&parent);
  // Only the parent is switched off. The child is never deactivated itself, so the query has to
  // respect the state of its ancestors.
  parent.SetActive(false);

  const auto hit = Physics::Raycast(world, {0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->Name(), "Solid");

  // Infinity and the full mask are spelled out only to reach the last argument. With triggers
  // included, the one at 3.5 comes before Solid at 4.5.
  const auto withTriggers = Physics::Raycast(world, {0, 0, 0}, {1, 0, 0}, engine::kInfinity, LayerMask::All(),
                                             TriggerQuery::Collide);
  ASSERT_TRUE(withTriggers.has_value());
  EXPECT_EQ(withTriggers->object->Name(), "Trigger");
}

TEST_F(RaycastTest, ADestroyedBoxIsNotHitFromTheMomentItIsDestroyed) {
  BoxCollider& doomed = Box("Doomed", {3, 0, 0});
  // No frame runs between this and the ray, so the query cannot depend on clean-up at the end of a
  // frame.
  world.Destroy(doomed.GetObject());
  EXPECT_FALSE(Physics::Raycast(world, {0, 0, 0}, {1, 0, 0}).has_value());
}

TEST_F(RaycastTest, RotatedScaledAndOffsetBoxesAreHitWhereTheyStand) {
  struct Case {
    const char* name;
    Vector3 eulerDegrees;
    Vector3 scale;
    Vector3 size;
    Vector3 center;
    // Expected distance to the near face, or nullopt where the ray should miss.
    std::optional<float> entry;
  };
  // Half the diagonal of a unit square, about 0.707: a cube turned 45 degrees reaches that far
  // toward the origin, giving an entry at 4.293.
  const float halfDiagonal = std::sqrt(0.5f);
  // Every box stands at x = 5. Scale 3 gives a half length of 1.5 and an entry at 3.5; turned 90
  // degrees, that length lies along z and the entry is back at 4.5. The same turn carries local +z
  // to world +x, so a centre offset of 1 puts the box at 6 and the entry at 5.5. The plank is 0.05
  // thick each side of its middle, which a ray at 45 degrees crosses over 0.05 * 1.414. A negative
  // scale counts by its size.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 4.5f},
      {"long in x", {0, 0, 0}, {3, 1, 1}, {1, 1, 1}, {0, 0, 0}, 3.5f},
      {"long in x, turned to z", {0, 90, 0}, {3, 1, 1}, {1, 1, 1}, {0, 0, 0}, 4.5f},
      {"corner first", {0, 45, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 5 - halfDiagonal},
      {"size 2", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, 4.0f},
      {"centre moved off the ray", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 1}, std::nullopt},
      {"centre moved along local z, turned", {0, 90, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 1}, 5.5f},
      {"thin plank tilted across the ray",
       {0, 0, 45},
       {4, 0.1f, 1},
       {1, 1, 1},
       {0, 0, 0},
       5 - 0.05f * 1.41421f},
      {"negative scale", {0, 0, 0}, {-3, 1, 1}, {1, 1, 1}, {0, 0, 0}, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world; boxes left from earlier cases would stand at the same place
    // and could be hit first.
    engine::World fresh;
    engine::Object& object = fresh.CreateObject("Box");
    object.GetTransform().SetPosition({5, 0, 0});
    object.GetTransform().SetEulerAngles(c.eulerDegrees);
    object.GetTransform().SetLocalScale(c.scale);
    auto* box = object.AddComponent<BoxCollider>();
    box->size = c.size;
    box->center = c.center;
    const auto hit = Physics::Raycast(fresh, {0, 0, 0}, {1, 0, 0});
    // Hit and expectation must agree on being present, which makes reading c.entry inside the
    // branch below valid.
    ASSERT_EQ(hit.has_value(), c.entry.has_value());
    if (hit) {
      EXPECT_NEAR(hit->distance, *c.entry, 1e-4f);
    }
  }
}

TEST_F(RaycastTest, AChildBoxUnderAScaledTurnedParentIsHitWhereItStands) {
  engine::Object& parent = world.CreateObject("Parent");
  parent.GetTransform().SetPosition({4, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  BoxCollider& child = Box("Child", {0, 0, 0});
  // Passing false lets the child take on the parent's turn and scale instead of keeping its world
  // placement, hence the world size of 2 from a box of size 1.
  child.GetObject().SetParent(&parent, false);
  child.GetObject().GetTransform().SetLocalPosition({0, 0, 1});  // parent's +z is world +x: world (6, 0, 0)
  EXPECT_EQ(child.WorldCenter(), Vector3(6, 0, 0));
  EXPECT_EQ(child.WorldSize(), Vector3(2, 2, 2));

  const auto hit = Physics::Raycast(world, {0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  // The scaled box is 1 deep each side of x = 6, so the ray enters at 5, and a limit of 4.9 stops
  // short of it.
  EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(world, {0, 0, 0}, {1, 0, 0}, 4.9f).has_value());
}

TEST_F(RaycastTest, AnObstacleHalfwayBetweenTwoNodesBlocksTheirRayOnlyOnTheObstacleLayers) {
  // Nodes 2 units apart; the ray is the board's: from one node toward the other, 2.1 units long.
  engine::Layers::SetName(8, "Obstacle");
  const Vector3 from{4, 0, 6};
  const Vector3 to{6, 0, 6};
  // Spans x from 4.9 to 5.1, so it is entered 0.9 from either node, well within the 2.1 limit.
  BoxCollider& obstacle = Box("Obstacle", {5, 0, 6}, {0.2f, 1, 1});
  const LayerMask obstacleLayers = LayerMask::FromNames({"Obstacle"});
  // Casts anew on each call, so the layer and position changes made between calls show in the
  // answer.
  auto blocked = [&](LayerMask mask) {
    return Physics::Raycast(world, from, to - from, 2.1f, mask).has_value();
  };

  EXPECT_FALSE(blocked(obstacleLayers));  // still on the default layer
  // Only the layer changes here, so the two answers that follow can differ from the first for no
  // other reason.
  obstacle.GetObject().SetLayer(8);
  EXPECT_TRUE(blocked(obstacleLayers));
  EXPECT_FALSE(blocked(LayerMask::FromLayer(0)));
  // The same wall seen from the other node, and a wall past the far node is out of reach.
  EXPECT_TRUE(Physics::Raycast(world, to, from - to, 2.1f, obstacleLayers).has_value());
  // The near face is now at 8.2, 4.2 from the starting node and twice the ray's reach.
  obstacle.GetObject().GetTransform().SetPosition({8.3f, 0, 6});
  EXPECT_FALSE(blocked(obstacleLayers));
}

TEST_F(RaycastTest, PointQueriesListEveryBoxHoldingThePoint) {
  Box("Big", {0, 0, 0}, {4, 4, 4});
  Box("Small", {1, 0, 0});
  Box("Trigger", {1, 0, 0}, Vector3::One(), true);
  Box("Elsewhere", {5, 0, 0});
  // Generic, so the same helper takes the 3D and the 2D collider lists. It keeps the order in
  // which the query returned them.
  auto names = [](const auto& colliders) {
    std::vector<std::string> found;
    for (const auto* collider : colliders) found.push_back(collider->GetObject().Name());
    return found;
  };
  // Big reaches x = 2, and the two unit boxes at 1 span 0.5 to 1.5, so all three hold 1.4. Without
  // a trigger argument, point queries include triggers, whereas Raycast leaves them out.
  EXPECT_THAT(names(Physics::OverlapPoint(world, {1.4f, 0, 0})),
              testing::ElementsAre("Big", "Small", "Trigger"));
  EXPECT_THAT(names(Physics::OverlapPoint(world, {1.4f, 0, 0}, LayerMask::All(), TriggerQuery::Ignore)),
              testing::ElementsAre("Big", "Small"));
  // Faces, edges and corners belong to the box: (2, 2, 2) is exactly Big's corner.
  EXPECT_THAT(names(Physics::OverlapPoint(world, {2, 2, 2})), testing::ElementsAre("Big"));  // on a corner

  // Turned 90 degrees, the 4 by 2 panel is 2 wide and 4 high, covering x 9 to 11 and y 8 to 12.
  // The two points would swap answers if the turn were ignored.
  Box2D("Panel", {10, 10}, {4, 2}).GetObject().GetTransform().SetEulerAngles({0, 0, 90});
  EXPECT_THAT(names(Physics::OverlapPoint2D(world, {10, 11.9f})), testing::ElementsAre("Panel"));
  EXPECT_TRUE(Physics::OverlapPoint2D(world, {11.9f, 10}).empty());
}

}  // namespace
}  // namespace physicstest
