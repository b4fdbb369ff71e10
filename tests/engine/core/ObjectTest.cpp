// Objects: transforms in the hierarchy, finds, references to destroyed things, and copies made
// from templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixtures.h"

namespace coretest {
namespace {

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

// Builds a small scene in a fresh world for each test and checks transforms, finds, references and
// template copies through the values they read back. The log is reached through static calls, so
// SetUp clears it and a test can count just its own warnings. Many checks come straight after a
// change, with no frame run between, because moves, destruction and activation have to show at
// once. The host steps the world only where a test is about what a later frame or hook pass
// settles.
class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFixtureTypes();
    engine::Log::Clear();
  }
  engine::World world;
  // The host is built on the world, so it must stay declared after it: members are constructed in
  // this order and destroyed in reverse.
  engine::HeadlessHost host{world};
};

TEST_F(ObjectTest, ChildTransformsFollowTheirParent) {
  Object& parent = world.CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = world.CreateObject("Child", &parent);
  child.GetTransform().SetLocalPosition({0, 0, 1});

  // Turned 90 degrees about y, the parent's forward is world right; scale 2 doubles the offset.
  EXPECT_EQ(child.GetTransform().Position(), Vector3(12, 0, 0));
  EXPECT_EQ(child.GetTransform().Forward(), Vector3(1, 0, 0));
  // The three conversions differ in what they apply to (0, 0, 1): a point gets scale, rotation and
  // position (12), a direction the rotation alone (1), a vector rotation and scale (2).
  EXPECT_EQ(parent.GetTransform().TransformPoint({0, 0, 1}), Vector3(12, 0, 0));
  EXPECT_EQ(parent.GetTransform().TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
  EXPECT_EQ(parent.GetTransform().TransformVector({0, 0, 1}), Vector3(2, 0, 0));
  EXPECT_EQ(parent.GetTransform().InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));

  // The world offset from the parent is (0, 0, -4). The parent's own right points along world -z,
  // so that is 4 to its right, and scale 2 halves it to a local x of 2.
  child.GetTransform().SetPosition({10, 0, -4});
  EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(child.GetTransform().EulerAngles(), Vector3(0, 90, 0));
  // With no world rotation the child must undo its parent's 90 degrees. That is -90 locally, which
  // reads back as 270 because angles are reported from 0 up.
  child.GetTransform().SetRotation(Quaternion::Identity());
  EXPECT_EQ(child.GetTransform().LocalEulerAngles(), Vector3(0, 270, 0));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
  Object& a = world.CreateObject("A");
  a.GetTransform().SetPosition({5, 0, 5});
  Object& b = world.CreateObject("B");
  b.GetTransform().SetPosition({1, 2, 3});
  // By default the world position stays and the local one is recomputed: (1, 2, 3) - (5, 0, 5) =
  // (-4, 2, -2).
  b.SetParent(&a);
  EXPECT_EQ(b.GetTransform().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(b.GetTransform().LocalPosition(), Vector3(-4, 2, -2));
  // Passing false keeps the local values instead, so the old local position now reads as the world
  // position and the object jumps.
  b.SetParent(nullptr, false);
  EXPECT_EQ(b.GetTransform().Position(), Vector3(-4, 2, -2));
  a.SetParent(&b);
  b.SetParent(&a);  // a cycle: refused with a warning
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
}

TEST_F(ObjectTest, LookAtFacesTheTargetWithWorldUp) {
  Object& o = world.CreateObject("Looker");
  o.GetTransform().SetPosition({1, 0, 1});
  o.GetTransform().LookAt({3, 0, 3});
  EXPECT_EQ(o.GetTransform().EulerAngles(), Vector3(0, 45, 0));
  // The target lies straight behind along -z, so the turn is a plain yaw of 180 with no pitch or
  // roll.
  o.GetTransform().LookAt({1, 0, -5});
  EXPECT_EQ(o.GetTransform().EulerAngles(), Vector3(0, 180, 0));
}

TEST_F(ObjectTest, FindsReturnActiveObjectsInSceneOrderAndSkipDestroyedOnes) {
  Object& first = world.CreateObject("Guard");
  first.SetTag("Enemy");
  first.AddComponent<Gadget>();
  Object& hidden = world.CreateObject("Guard");
  hidden.SetTag("Enemy");
  hidden.AddComponent<Gadget>();
  hidden.SetActive(false);
  Object& nested = world.CreateObject("Nested", &first);
  nested.SetTag("Enemy");
  nested.AddComponent<Gadget>();
  Object& last = world.CreateObject("Last");
  last.SetTag("Enemy");
  last.AddComponent<Gadget>();

  // Four gadgets exist, but the one on the inactive object is left out.
  EXPECT_EQ(world.FindComponents<Gadget>().size(), 3u);
  EXPECT_THAT(world.FindAllWithTag("Enemy"), ::testing::ElementsAre(&first, &nested, &last));
  EXPECT_EQ(world.Find("Guard"), &first);
  // Destroying the parent takes the nested object with it, before any frame runs. The other
  // "Guard" is inactive, so the name now finds nothing, and "Last" is the first match left for the
  // tag and the component.
  world.Destroy(first);
  EXPECT_EQ(world.Find("Guard"), nullptr);
  EXPECT_EQ(world.FindWithTag("Enemy"), &last);
  EXPECT_EQ(world.FindComponent<Gadget>(), last.GetComponent<Gadget>());
}

TEST_F(ObjectTest, ComponentSearchesOnSelfChildrenAndParents) {
  Object& root = world.CreateObject("Root");
  Object& middle = world.CreateObject("Middle", &root);
  Object& leaf = world.CreateObject("Leaf", &middle);
  Object& off = world.CreateObject("Off", &root);
  Gadget* offGadget = off.AddComponent<Gadget>();
  off.SetActive(false);
  Gadget* leafGadget = leaf.AddComponent<Gadget>();
  Recorder* rootRecorder = root.AddComponent<Recorder>();

  EXPECT_EQ(root.GetComponent<Gadget>(), nullptr);
  // The search goes down more than one level, to the grandchild, and passes over the inactive
  // child. Passing true below lets that child's gadget count as well.
  EXPECT_EQ(root.GetComponentInChildren<Gadget>(), leafGadget);
  EXPECT_EQ(root.GetComponentsInChildren<Gadget>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Gadget>(true).size(), 2u);
  // Asking the object directly ignores whether it is active.
  EXPECT_EQ(off.GetComponent<Gadget>(), offGadget);
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), rootRecorder);
  // The upward search begins at the object itself, so its own gadget is the answer.
  EXPECT_EQ(leaf.GetComponentInParent<Gadget>(), leafGadget);
  EXPECT_NE(root.GetComponent<engine::Component>(), nullptr);  // a base type finds subclasses
}

TEST_F(ObjectTest, ReferencesReadAsNoneOnceTheirTargetIsDestroyed) {
  Object& o = world.CreateObject("Target");
  Gadget* gadget = o.AddComponent<Gadget>();
  engine::Ref<Object> objectRef(&o);
  engine::Ref<Gadget> gadgetRef(gadget);
  engine::Ref<engine::Transform> transformRef(&o.GetTransform());
  EXPECT_EQ(gadgetRef.Get(), gadget);
  EXPECT_EQ(transformRef.Get(), &o.GetTransform());
  // All three kinds of reference must read as none right here, before a frame has had the chance
  // to clean up.
  world.Destroy(o);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(gadgetRef);
  EXPECT_FALSE(transformRef);
  host.RunFrames(1);
  // The freed slot is reused by a new object; the old references still read as none.
  Object& reborn = world.CreateObject("Reborn");
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(engine::Ref<Object>(&reborn).Get(), &reborn);
}

// Between two hook passes a copy's components are found at once, after the ones already in place
// (the world does not walk itself again for each copy); destroyed ones drop out at once; the next
// pass puts every component back in scene order.
TEST_F(ObjectTest, ComponentsAddedBetweenPassesAreFoundAtOnceAndPlacedByTheNextPass) {
  Object& first = world.CreateObject("First");
  Gadget* firstGadget = first.AddComponent<Gadget>();
  Object& second = world.CreateObject("Second");
  Gadget* secondGadget = second.AddComponent<Gadget>();
  Object& third = world.CreateObject("Third");
  Gadget* thirdGadget = third.AddComponent<Gadget>();
  // This frame's pass puts the three gadgets in place, so whatever is added below counts as added
  // between passes.
  host.RunFrames(1);
  ASSERT_THAT(world.FindComponents<Gadget>(), ::testing::ElementsAre(firstGadget, secondGadget, thirdGadget));

  Object& templ = world.ActiveScene().CreateTemplate("Bar");
  templ.AddComponent<Gadget>();
  // The copy goes under the first object, so its scene order is second, yet until the next pass it
  // is listed behind the three known gadgets.
  Object* bar = world.Instantiate(templ, &first);
  ASSERT_NE(bar, nullptr);
  Gadget* barGadget = bar->GetComponent<Gadget>();
  Object& lone = world.CreateObject("Lone", &second);
  Gadget* loneGadget = lone.AddComponent<Gadget>();
  EXPECT_THAT(world.FindComponents<Gadget>(),
              ::testing::ElementsAre(firstGadget, secondGadget, thirdGadget, barGadget, loneGadget));
  world.Destroy(third);
  lone.SetActive(false);
  EXPECT_THAT(world.FindComponents<Gadget>(), ::testing::ElementsAre(firstGadget, secondGadget, barGadget));

  lone.SetActive(true);
  // The pass walks parents before their children: First, its child Bar, Second, its child Lone.
  host.RunFrames(1);
  EXPECT_THAT(world.FindComponents<Gadget>(),
              ::testing::ElementsAre(firstGadget, barGadget, secondGadget, loneGadget));
}

TEST_F(ObjectTest, ACopyOfATemplateRemapsItsInnerReferences) {
  engine::Scene& scene = world.ActiveScene();
  Object& outside = world.CreateObject("Outside");
  Object& templ = scene.CreateTemplate("Turret");
  Object& barrel = scene.CreateObject("Barrel", &templ);
  barrel.GetTransform().SetLocalPosition({0, 1, 0});
  Gadget* body = templ.AddComponent<Gadget>();
  Gadget* barrelGadget = barrel.AddComponent<Gadget>();
  // The partner, the pivot, the list and the event binding point inside the template and must be
  // redirected to the copy's own parts. The target lies outside it and must stay the same object
  // in the copy.
  body->partner = barrelGadget;
  body->pivot = &barrel.GetTransform();
  body->target = &outside;
  body->count = 7;
  body->others = {barrelGadget, body};
  body->changed.AddBinding({barrelGadget, "Ping", {}});
  barrelGadget->SetEnabled(false);
  EXPECT_TRUE(world.FindComponents<Gadget>().empty());  // templates are never active

  Object& parent = world.CreateObject("Parent");
  parent.GetTransform().SetPosition({0, 0, 10});
  // The position is given in world space: the copy lands at (4, 0, 0) although its parent stands
  // at z 10. The yaw leaves the barrel's offset of 1 along y as it is.
  Object* copy = world.Instantiate(templ, Vector3(4, 0, 0), Quaternion::Euler(0, 90, 0), &parent);
  ASSERT_NE(copy, nullptr);
  Gadget* copyBody = copy->GetComponent<Gadget>();
  Object* copyBarrel = copy->Child(0);
  Gadget* copyBarrelGadget = copyBarrel->GetComponent<Gadget>();
  EXPECT_EQ(copy->Parent(), &parent);
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(4, 0, 0));
  EXPECT_EQ(copyBarrel->GetTransform().Position(), Vector3(4, 1, 0));
  EXPECT_EQ(copyBody->count, 7);
  EXPECT_EQ(copyBody->partner.Get(), copyBarrelGadget);
  EXPECT_EQ(copyBody->pivot.Get(), &copyBarrel->GetTransform());
  EXPECT_EQ(copyBody->target.Get(), &outside);
  EXPECT_THAT(copyBody->others, ::testing::ElementsAre(copyBarrelGadget, copyBody));
  EXPECT_FALSE(copyBarrelGadget->Enabled());
  // The call must arrive at the copy's barrel gadget, even though that one is disabled, and the
  // template's gadget must hear nothing.
  copyBody->changed.Invoke();
  EXPECT_THAT(copyBarrelGadget->calls, ::testing::ElementsAre("Ping"));
  EXPECT_TRUE(barrelGadget->calls.empty());
  EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(ObjectTest, CopyCreationHooksSeeThePlacedCopy) {
  Object& templ = world.ActiveScene().CreateTemplate("Marker");
  templ.AddComponent<Recorder>();
  Object* copy = world.Instantiate(templ, Vector3(2, 0, 2), Quaternion::Identity());
  ASSERT_NE(copy, nullptr);
  // No frame has run since the copy was made, so its create hook ran inside Instantiate, after the
  // position was set. Placing the copy later would make the hook record another position.
  EXPECT_EQ(copy->GetComponent<Recorder>()->positionAtCreate, Vector3(2, 0, 2));
  EXPECT_EQ(copy->Name(), "Marker");
}

}  // namespace
}  // namespace coretest
