// The lifecycle rules: which hook runs when, in which order, and what stops with what.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixtures.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using engine::Object;
using engine::World;

// Each test gets a fresh world and a host that steps it. Tests set up objects, run frames, and
// compare the journal or the recorders' counters with the expected order.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type registry, journal and log outlive each test's world, so this runs before every
    // test, and registering the same types repeatedly has to be harmless.
    RegisterFixtureTypes();
    Journal().clear();
    engine::Log::Clear();
  }

  // Builds a scene of A (with child C), inactive B, and D, then makes it the active scene.
  void LoadScene() {
    // Hooks wait until the scene is activated, so B can be made inactive after its component is
    // added and still count as never created.
    auto scene = world.NewScene("Fixture");
    Object& a = scene->CreateObject("A");
    a.AddComponent<Recorder>();
    Object& b = scene->CreateObject("B");
    b.AddComponent<Recorder>();
    b.SetActive(false);
    Object& c = scene->CreateObject("C", &a);
    c.AddComponent<Recorder>();
    Object& d = scene->CreateObject("D");
    d.AddComponent<Recorder>();
    // The scene is moved into the world, so the local pointer must not be used afterwards; tests
    // reach the objects through the world.
    world.ActivateScene(std::move(scene));
  }

  World world;
  // Declared after the world it refers to, so it is built after it and destroyed before it.
  engine::HeadlessHost host{world};
};

TEST_F(LifecycleTest, SceneLoadRunsCreationInSceneOrderThenFirstEnableBeforeTheFirstUpdate) {
  LoadScene();
  // C comes before D although B was created ahead of it: the order is depth first, with a child
  // right after its parent. Each object finishes create and enable before the next begins.
  EXPECT_THAT(Journal(), ElementsAre("A.create", "A.enable", "C.create", "C.enable", "D.create", "D.enable"));
  Journal().clear();
  host.RunFrames(1);
  // First-enable, update and after-update are separate passes, each going through all the objects
  // before the next pass starts.
  EXPECT_THAT(Journal(), ElementsAre("A.first", "C.first", "D.first", "A.update", "C.update", "D.update",
                                     "A.after", "C.after", "D.after"));
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedAtItsFirstActivation) {
  LoadScene();
  host.RunFrames(2);
  Journal().clear();
  world.Find("A");  // finds skip B while it is inactive
  EXPECT_EQ(world.Find("B"), nullptr);
  // B is taken by position because a search by name skips it. The roots are A, B and D, since C is
  // a child, which puts B at index 1.
  Object* b = world.ActiveScene().RootObjects()[1];
  b->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("B.create", "B.enable"));
  Journal().clear();
  // Creation happens once in an object's life, so a second activation only pairs a disable with an
  // enable.
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("B.disable", "B.enable"));
  Journal().clear();
  host.RunFrames(1);
  // Activation itself does not run first-enable; it waits for the next frame and comes ahead of
  // the updates.
  EXPECT_EQ(Journal()[0], "B.first");
}

TEST_F(LifecycleTest, PartnersAreFoundDuringCreation) {
  auto scene = world.NewScene("Partners");
  Object& first = scene->CreateObject("First");
  Recorder* seeker = first.AddComponent<Recorder>();
  Object& second = scene->CreateObject("Second");
  second.AddComponent<Gadget>();
  Gadget* foundInCreate = nullptr;
  // The callback must be set before activation, which runs the creation hooks. First is created
  // ahead of Second, so the search has to find a component whose own turn has not come yet.
  seeker->onCreate = [&](Recorder& self) { foundInCreate = self.GetWorld().FindComponent<Gadget>(); };
  world.ActivateScene(std::move(scene));
  EXPECT_EQ(foundInCreate, second.GetComponent<Gadget>());
}

TEST_F(LifecycleTest, ObjectActivatedDuringAPassGetsItsFirstUpdateNextFrame) {
  LoadScene();
  host.RunFrames(1);
  Object& late = world.CreateObject("Late");
  Recorder* lateRecorder = late.AddComponent<Recorder>();
  late.SetActive(false);
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  // A's update runs in the middle of the pass, and Late was added after A. It must still wait, so
  // an object never gets an update in the frame that activates it.
  a->onUpdate = [&](Recorder&) { late.SetActive(true); };
  host.RunFrames(1);
  EXPECT_EQ(lateRecorder->updates, 0);
  host.RunFrames(1);
  EXPECT_EQ(lateRecorder->updates, 1);
}

TEST_F(LifecycleTest, ObjectDeactivatedBeforeThePassReachesItIsSkipped) {
  LoadScene();
  host.RunFrames(1);
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  Recorder* d = world.Find("D")->GetComponent<Recorder>();
  // D comes after A in the pass, so it is switched off before its turn. The pass has to check each
  // object when it reaches it, not just when it starts.
  a->onUpdate = [&](Recorder&) { d->GetObject().SetActive(false); };
  const int before = d->updates;
  host.RunFrames(1);
  EXPECT_EQ(d->updates, before);
}

TEST_F(LifecycleTest, ObjectDestroyedInItsCreationHookGetsNoFirstEnable) {
  auto scene = world.NewScene("Doomed");
  Object& doomed = scene->CreateObject("Doomed");
  Recorder* recorder = doomed.AddComponent<Recorder>();
  recorder->onCreate = [](Recorder& self) { self.GetWorld().Destroy(self.GetObject()); };
  world.ActivateScene(std::move(scene));
  host.RunFrames(2);
  // There is no disable line because the object was never enabled: disable only answers an earlier
  // enable.
  EXPECT_THAT(Journal(), ElementsAre("Doomed.create", "Doomed.destroy"));
}

TEST_F(LifecycleTest, PerFrameHookRunsAtTimeScaleZeroWithZeroDurationAndFixedStepsDoNot) {
  LoadScene();
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  // Sixty host frames of 1/60 s make one second of game time.
  host.RunFrames(60);
  EXPECT_EQ(a->fixedUpdates, 50);  // one second of 0.02 s steps
  world.GetTime().SetTimeScale(0);
  // The new scale takes effect from the next frame; this frame keeps its duration.
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_GT(world.GetTime().DeltaTime(), 0.0f);
  const int fixedBefore = a->fixedUpdates;
  const int updatesBefore = a->updates;
  // A zero duration adds nothing to the time carried towards the next fixed step, so no step can
  // fall due, while updates go on once per frame.
  host.RunFrames(30);
  EXPECT_EQ(a->updates, updatesBefore + 30);
  EXPECT_EQ(a->lastDelta, 0.0f);
  EXPECT_EQ(a->fixedUpdates, fixedBefore);
  const int frozen = a->fixedUpdates;
  host.RunFrames(30);
  EXPECT_EQ(a->fixedUpdates, frozen);
}

TEST_F(LifecycleTest, FrameDurationIsClampedToAThirdOfASecond) {
  LoadScene();
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  host.RunFrames(1);
  // Reset so that the count below covers only the long frame.
  a->fixedUpdates = 0;
  // The 5 s are cut to 1/3 s. With the carried 1/60 s that makes 0.35 s: 17 steps of 0.02 s use
  // 0.34 s, and 0.01 s stays for later.
  world.Step(5.0f);
  EXPECT_FLOAT_EQ(a->lastDelta, 1.0f / 3.0f);
  EXPECT_EQ(a->fixedUpdates, 17);  // 1/3 s plus the 1/60 s left over from the first frame
}

// A replay starts a fresh world from the clock its recording started from: the same game time, the
// same part of a fixed step carried over and the same next time scale, so the fixed steps fall in
// the same frames of the same durations.
TEST_F(LifecycleTest, AWorldStartedFromAnothersClockRunsItsFixedStepsInTheSameFrames) {
  LoadScene();
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  // Seven frames make 0.091 s: four fixed steps use 0.08 s and leave about 0.011 s, so the clock
  // has a carry to hand over.
  for (int i = 0; i < 7; ++i) world.Step(0.013f);
  world.GetTime().SetTimeScale(0.5f);
  // No frame runs between setting the scale and reading the clock, so the clock must report the
  // pending 0.5 and not the scale still in effect.
  const World::Clock clock = world.ReadClock();
  EXPECT_GT(clock.fixedCarry, 0.0);
  EXPECT_EQ(clock.timeScale, 0.5f);

  World again;
  auto scene = again.NewScene("Again");
  Recorder* b = scene->CreateObject("A").AddComponent<Recorder>();
  again.ActivateScene(std::move(scene));
  // Set before the new world's first step, so that all its frames start from the copied clock.
  again.SetClock(clock);
  // At half speed the second frame adds 0.025 s to a carry of 0.0165 s and gives two fixed steps.
  // Had the carry started at zero, the sum would be 0.0305 s and give one, so a lost carry shows
  // up here.
  const float durations[] = {0.011f, 0.05f, 0.004f, 0.03f, 0.017f};
  for (const float duration : durations) {
    const int aBefore = a->fixedUpdates;
    const int bBefore = b->fixedUpdates;
    world.Step(duration);
    again.Step(duration);
    EXPECT_EQ(b->fixedUpdates - bBefore, a->fixedUpdates - aBefore) << "a frame of " << duration << " s";
    // Compared exactly, without a tolerance: both worlds must add the same values in the same
    // order.
    EXPECT_EQ(again.GetTime().GameTime(), world.GetTime().GameTime());
  }
}

// Never finishes by itself, so the count stops only when the world ends the routine. The counter
// is held by reference and must outlive every resume.
engine::Routine CountFrames(int& counter) {
  for (;;) {
    ++counter;
    co_await engine::NextFrame();
  }
}

TEST_F(LifecycleTest, DeactivatingStopsRoutinesButDisablingAComponentDoesNot) {
  LoadScene();
  Recorder* a = world.Find("A")->GetComponent<Recorder>();
  Recorder* c = world.Find("C")->GetComponent<Recorder>();
  int aFrames = 0;
  int cFrames = 0;
  a->StartRoutine(CountFrames(aFrames));
  c->StartRoutine(CountFrames(cFrames));
  host.RunFrames(3);
  // One count is made before the first wait and one at each of the three resumes, which gives 4.
  EXPECT_EQ(aFrames, 4);
  a->SetEnabled(false);
  host.RunFrames(3);
  EXPECT_EQ(aFrames, 7);
  const int updates = a->updates;
  EXPECT_EQ(updates, a->updates);  // disabled: no per-frame hooks
  host.RunFrames(1);
  EXPECT_EQ(a->updates, updates);

  // Deactivating A also makes its child C inactive in the hierarchy: both routines end.
  a->GetObject().SetActive(false);
  // Read after the deactivation, so any later change would mean the child's routine was still
  // running.
  const int cAtStop = cFrames;
  host.RunFrames(3);
  EXPECT_EQ(aFrames, 8);
  EXPECT_EQ(cFrames, cAtStop);
  a->GetObject().SetActive(true);
  host.RunFrames(3);
  EXPECT_EQ(aFrames, 8);  // reactivation does not restart them
}

TEST_F(LifecycleTest, DisabledComponentStillRunsItsOperationsAndBindings) {
  Object& object = world.CreateObject("Gizmo");
  Gadget* gadget = object.AddComponent<Gadget>();
  gadget->SetEnabled(false);
  engine::Event event;
  // The binding names its operation as text, which works because SetUp has registered Gadget and
  // its operations.
  event.AddBinding({gadget, "SetCount", 9});
  event.Invoke();
  EXPECT_EQ(gadget->count, 9);
}

TEST_F(LifecycleTest, FrameOrderPutsSystemsInTheirSlots) {
  std::vector<std::string> order;
  Object& object = world.CreateObject("O");
  Recorder* recorder = object.AddComponent<Recorder>();
  recorder->onUpdate = [&](Recorder& self) {
    order.push_back("update");
    // Scheduled from the update hook, the call still runs in the same frame, after the updates and
    // before the animation slot.
    self.ScheduleCall([&] { order.push_back("scheduled"); });
  };
  world.AddSystem(engine::FrameSlot::Input, [&] { order.push_back("input"); });
  world.AddSystem(engine::FrameSlot::FixedStep, [&] { order.push_back("fixed"); });
  world.AddSystem(engine::FrameSlot::Animation, [&] { order.push_back("animation"); });
  world.AddSystem(engine::FrameSlot::Triggers, [&] { order.push_back("triggers"); });
  world.AddSystem(engine::FrameSlot::EndOfFrame, [&] { order.push_back("end"); });
  world.AddSystem(engine::FrameSlot::Render, [&] { order.push_back("render"); });
  // This frame uses up the first-enable pass and leaves 1/60 s of fixed time, too little for a
  // step.
  host.RunFrames(1);
  order.clear();
  // The carried 1/60 s plus 0.02 s is about 0.037 s, enough for one fixed step but not two, so
  // "fixed" appears exactly once.
  world.Step(0.02f);
  EXPECT_THAT(order, ElementsAre("input", "fixed", "update", "scheduled", "animation", "triggers", "end", "render"));
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyHooksAtTheEndOfTheFrame) {
  LoadScene();
  host.RunFrames(1);
  Journal().clear();
  Object* a = world.Find("A");
  engine::Ref<Object> ref(a);
  engine::Ref<Recorder> childRecorder(world.Find("C")->GetComponent<Recorder>());
  world.Destroy(*a);
  // References to the object and to its child's component read as empty at once, although the
  // hooks have yet to run. Code holding a Ref can therefore test it right after a destruction.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(world.Find("A"), nullptr);
  EXPECT_EQ(world.Find("C"), nullptr);
  EXPECT_TRUE(Journal().empty());
  host.RunFrames(1);
  // A and C get no update in the frame that removes them. Their hooks run after D's, parent before
  // child, with disable ahead of destroy.
  EXPECT_THAT(Journal(), ElementsAre("D.update", "D.after", "A.disable", "A.destroy", "C.disable", "C.destroy"));
  // B and D remain; inactive objects still count as roots.
  EXPECT_EQ(world.ActiveScene().RootObjects().size(), 2u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
  Object& object = world.CreateObject("Pair");
  Recorder* recorder = object.AddComponent<Recorder>();
  object.AddComponent<Gadget>();
  host.RunFrames(1);
  world.Destroy(*recorder);
  // The lookup stops finding the component immediately, while the component count is checked only
  // after a frame has completed the removal.
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  host.RunFrames(1);
  EXPECT_EQ(object.Components().size(), 1u);
  EXPECT_NE(world.FindComponent<Gadget>(), nullptr);
}

TEST_F(LifecycleTest, SceneReplacementKeepsPersistentObjects) {
  LoadScene();
  Object& keeper = world.CreateObject("Music");
  keeper.AddComponent<Recorder>();
  world.KeepAcrossLoads(keeper);
  host.RunFrames(1);
  Journal().clear();
  auto next = world.NewScene("Next");
  next->CreateObject("E").AddComponent<Recorder>();
  // The whole exchange happens inside this call: the old scene is torn down before the new scene's
  // objects are created.
  world.ActivateScene(std::move(next));
  EXPECT_EQ(world.ActiveScene().Name(), "Next");
  EXPECT_EQ(world.Find("A"), nullptr);
  EXPECT_EQ(world.Find("Music"), &keeper);
  ASSERT_EQ(world.PersistentRoots().size(), 1u);
  EXPECT_EQ(world.PersistentRoots()[0], &keeper);
  // B has no lines because it was never activated and so never created. Music has none because it
  // was kept.
  EXPECT_THAT(Journal(), ElementsAre("A.disable", "A.destroy", "C.disable", "C.destroy",
                                     "D.disable", "D.destroy", "E.create", "E.enable"));
  Journal().clear();
  host.RunFrames(1);
  // Objects of the active scene run before persistent ones, even though Music is older. It has no
  // "first" line because it had its first-enable before the load.
  EXPECT_THAT(Journal(), ElementsAre("E.first", "E.update", "Music.update", "E.after", "Music.after"));
}

TEST_F(LifecycleTest, ChurnOfCopiesAndDestructionsInOneFrameKeepsTheOrderRules) {
  // 100 objects made from a template and 100 others destroyed, from hooks and routines.
  Object& blueprint = world.ActiveScene().CreateTemplate("Blueprint");
  blueprint.AddComponent<Recorder>();
  std::vector<engine::Ref<Object>> victims;
  for (int i = 0; i < 100; ++i) {
    Object& victim = world.CreateObject("Victim");
    victim.AddComponent<Recorder>();
    victims.emplace_back(&victim);
  }
  Object& spawner = world.CreateObject("Spawner");
  Recorder* spawnerRecorder = spawner.AddComponent<Recorder>();
  // Brings the spawner's update count to 1 and gets the first-enable hooks out of the way.
  host.RunFrames(1);
  std::vector<engine::Ref<Object>> copies;
  spawnerRecorder->onUpdate = [&](Recorder& self) {
    // The recorder raises its count before calling back, so this lets the work through in the
    // spawner's second frame only.
    if (self.updates != 2) return;
    for (int i = 0; i < 50; ++i) copies.emplace_back(self.GetWorld().Instantiate(blueprint));
    for (int i = 0; i < 50; ++i) self.GetWorld().Destroy(*victims[i]);
    // The lambda captures nothing and takes everything as parameters. A coroutine keeps its
    // parameters, but captures would live in the temporary lambda object, which is gone after this
    // statement. The referenced vectors and template are locals of the test and outlive the
    // routine.
    self.StartRoutine([](Recorder& owner, std::vector<engine::Ref<Object>>& made,
                         std::vector<engine::Ref<Object>>& doomed, Object& templ) -> engine::Routine {
      for (int i = 0; i < 50; ++i) made.emplace_back(owner.GetWorld().Instantiate(templ));
      for (int i = 50; i < 100; ++i) owner.GetWorld().Destroy(*doomed[i]);
      co_return;
    }(self, copies, victims, blueprint));
  };
  Journal().clear();
  host.RunFrames(1);
  // The hook and the routine make 50 copies each, so 100 after one frame shows that the routine
  // ran in the frame that started it.
  ASSERT_EQ(copies.size(), 100u);
  for (auto& copy : copies) EXPECT_TRUE(copy);
  for (auto& victim : victims) EXPECT_FALSE(victim);
  int creates = 0;
  int destroys = 0;
  int copyUpdates = 0;
  for (const std::string& line : Journal()) {
    // Copies carry the template's name, so their lines start with "Blueprint". The template itself
    // gets no creation hook, or the count would be 101.
    if (line == "Blueprint.create") ++creates;
    if (line == "Victim.destroy") ++destroys;
    if (line == "Blueprint.update") ++copyUpdates;
  }
  EXPECT_EQ(creates, 100);
  EXPECT_EQ(destroys, 100);
  EXPECT_EQ(copyUpdates, 0);  // made during the frame: first per-frame hook next frame
  Journal().clear();
  host.RunFrames(1);
  int firsts = 0;
  for (const std::string& line : Journal()) {
    if (line == "Blueprint.first") ++firsts;
  }
  EXPECT_EQ(firsts, 100);
  // The 100 copies and the spawner; the template is not among the scene's roots.
  EXPECT_EQ(world.ActiveScene().RootObjects().size(), 101u);
}

}  // namespace
}  // namespace coretest
