// Trigger volumes over frames: enters and exits to both objects, the entering body's tag, bodies
// already inside at activation, no exit on hiding or destruction, and 2D areas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"

namespace physicstest {
namespace {

using engine::BoxCollider;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, ABodyMovingThroughATriggerEntersAndLeavesOnceEachWithItsTag) {
  Box("Door", {0, 0, 0}, {2, 2, 2}, true);
  BoxCollider& agent = Box("Agent", {-5, 0, 0});
  agent.GetObject().SetTag("Player");
  engine::Object& door = *world.Find("Door");
  door.SetTag("DoorTag");

  // One unit per frame: the agent's box (-0.5..0.5 about its centre) first overlaps the door
  // (-1..1) at x = -1 and last at x = 1.
  for (int x = -5; x <= 4; ++x) {
    agent.GetObject().GetTransform().SetPosition({static_cast<float>(x), 0, 0});
    host.RunFrames(1);
  }
  EXPECT_THAT(Journal(), ElementsAre("5 Door enter Agent/Player", "5 Agent enter Door/DoorTag",
                                     "8 Door exit Agent/Player", "8 Agent exit Door/DoorTag"));
}

TEST_F(TriggerTest, ATriggerHookSeesPositionsSetByTheFramesUpdates) {
  Box("Pad", {0, 0, 0}, {1, 1, 1}, true);
  BoxCollider& crate = Box("Crate", {3, 0, 0});
  host.RunFrames(1);
  // Set between frames, then moved out again in the same frame before the pass: never seen.
  crate.GetObject().GetTransform().SetPosition({0, 0, 0});
  crate.GetObject().GetTransform().SetPosition({3, 0, 0});
  host.RunFrames(1);
  EXPECT_THAT(Journal(), IsEmpty());
  crate.GetObject().GetTransform().SetPosition({0.9f, 0, 0});  // boxes touch at 0.5 from each centre: overlap
  host.RunFrames(3);
  EXPECT_THAT(Journal(), ElementsAre("3 Pad enter Crate/Untagged", "3 Crate enter Pad/Untagged"));
}

TEST_F(TriggerTest, ABodyAlreadyInsideWhenActivatedEntersOnTheNextPass) {
  Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  BoxCollider& guard = Box("Guard", {1, 0, 0});
  guard.GetObject().SetActive(false);
  host.RunFrames(2);
  EXPECT_THAT(Journal(), IsEmpty());

  guard.GetObject().SetActive(true);
  EXPECT_THAT(Journal(), IsEmpty());  // not before the trigger pass
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("3 Zone enter Guard/Untagged", "3 Guard enter Zone/Untagged"));

  // A whole scene loaded with the body inside: the first frame's pass enters it.
  Journal().clear();
  auto scene = world.NewScene("Level");
  engine::Object& zone = scene->CreateObject("LevelZone");
  zone.AddComponent<TriggerRecorder>();
  zone.AddComponent<BoxCollider>()->isTrigger = true;
  engine::Object& body = scene->CreateObject("LevelBody");
  body.AddComponent<BoxCollider>();
  world.ActivateScene(std::move(scene));
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("4 LevelZone enter LevelBody/Untagged"));
}

TEST_F(TriggerTest, HidingOrDestroyingSendsNoExitAndShowingAgainEntersAnew) {
  Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  BoxCollider& guard = Box("Guard", {0, 0, 0});
  host.RunFrames(1);
  Journal().clear();

  guard.GetObject().SetActive(false);
  host.RunFrames(2);
  EXPECT_THAT(Journal(), IsEmpty());
  guard.GetObject().SetActive(true);
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("4 Zone enter Guard/Untagged", "4 Guard enter Zone/Untagged"));

  Journal().clear();
  guard.SetEnabled(false);  // a disabled collider is forgotten the same way
  host.RunFrames(1);
  guard.SetEnabled(true);
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("6 Zone enter Guard/Untagged", "6 Guard enter Zone/Untagged"));

  Journal().clear();
  world.Destroy(guard.GetObject());
  host.RunFrames(2);
  EXPECT_THAT(Journal(), IsEmpty());
  world.Destroy(*world.Find("Zone"));
  Box("Visitor", {0, 0, 0});
  host.RunFrames(2);
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(TriggerTest, OnlyBodiesOfOtherObjectsEnterTriggers) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  zone.GetObject().AddComponent<BoxCollider>();     // its own solid part enters others only
  Box("OtherTrigger", {0, 0, 0}, {1, 1, 1}, true);  // the two triggers ignore one another
  Box("Body", {1, 0, 0});
  Box2D("Flat", {0, 0}, {1, 1});  // a 2D body never meets a 3D trigger
  host.RunFrames(1);
  EXPECT_THAT(Journal(),
              ElementsAre("1 Zone enter Body/Untagged", "1 Body enter Zone/Untagged",
                          "1 OtherTrigger enter Zone/Untagged", "1 Zone enter OtherTrigger/Untagged",
                          "1 OtherTrigger enter Body/Untagged", "1 Body enter OtherTrigger/Untagged"));
}

TEST_F(TriggerTest, RotatedBoxesThatOnlyLookCloseDoNotOverlap) {
  // A diamond (a box turned 45 degrees) beside a box: their bounding squares overlap, they do not.
  BoxCollider& diamond = Box("Diamond", {0, 0, 0}, {2, 2, 2}, true);
  diamond.GetObject().GetTransform().SetEulerAngles({0, 45, 0});
  BoxCollider& crate = Box("Crate", {2.2f, 0, 2.2f}, {2, 2, 2});
  host.RunFrames(1);
  EXPECT_THAT(Journal(), IsEmpty());
  crate.GetObject().GetTransform().SetPosition(
      {1.6f, 0, 1.6f});  // corner of the crate crosses the diamond's face
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("2 Diamond enter Crate/Untagged", "2 Crate enter Diamond/Untagged"));
}

TEST_F(TriggerTest, TwoDimensionalAreasReportTwoDimensionalBodiesOnly) {
  Box2D("Speech", {0, 0}, {2, 2}, true);
  engine::BoxCollider2D& ghost = Box2D("Ghost", {5, 0});
  ghost.GetObject().SetTag("Ghost");
  Box("Solid", {0, 0, 0});  // a 3D body in the same place is not seen by a 2D area
  host.RunFrames(1);
  EXPECT_THAT(Journal(), IsEmpty());

  ghost.GetObject().GetTransform().SetPosition({1.2f, 0.4f, 7});  // z plays no part
  host.RunFrames(1);
  ghost.GetObject().GetTransform().SetPosition({5, 0, 0});
  host.RunFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("2 Speech enter Ghost/Ghost 2D", "2 Ghost enter Speech/Untagged 2D",
                                     "3 Speech exit Ghost/Ghost 2D", "3 Ghost exit Speech/Untagged 2D"));
}

TEST_F(TriggerTest, APickupThatRemovesItselfOnEntryCancelsTheRestOfThatPair) {
  BoxCollider& pickup = Box("Pickup", {0, 0, 0}, {1, 1, 1}, true);
  pickup.GetObject().GetComponent<TriggerRecorder>()->destroyOwnObjectOnEnter = true;
  Box("Agent", {0, 0, 0});
  Box("Zone", {0, 0, 0}, {3, 3, 3}, true);
  host.RunFrames(2);
  EXPECT_THAT(Journal(), ElementsAre("1 Pickup enter Agent/Untagged", "1 Zone enter Agent/Untagged",
                                     "1 Agent enter Zone/Untagged"));
  EXPECT_EQ(world.Find("Pickup"), nullptr);
}

}  // namespace
}  // namespace physicstest
