// The animator's state machine: parameters and their warnings, triggers and their consumption,
// conditions of every kind, transitions from any state and at exit times, the damped float
// setting, state names, and where in the frame the animation pass runs.
#include <gtest/gtest.h>

#include <functional>

#include "AnimFixtures.h"
#include "engine/math/MathUtil.h"

namespace animtest {
namespace {

using engine::Animator;

// The piece controller the movers expect: a walk speed, a shot and a death.
constexpr const char* kPolice = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "IsShoot", "type": "trigger"},
                 {"name": "IsDead", "type": "trigger"}],
  "clips": {"Shoot": {"length": 0.5}},
  "layers": [{"states": [{"name": "Idle"}, {"name": "Walk"}, {"name": "Shoot", "clip": "Shoot"}, {"name": "Dead"}],
    "transitions": [
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
      {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "IsShoot"}]},
      {"from": "Shoot", "to": "Idle", "exitTime": 1},
      {"from": "Any State", "to": "Dead", "conditions": [{"parameter": "IsDead"}]}]}]})";

using AnimatorTest = AnimatorFixture;

// Idle leaves for Shoot when the trigger is set, and Shoot returns to Idle by itself at exit time
// 1, that is after its whole 0.5 s clip. A trigger that survived the first transition would send
// the piece round this loop again and again.
TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
  Animator& animator = Make(kPolice);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  animator.SetTrigger("IsShoot");
  EXPECT_TRUE(animator.IsTriggerSet("IsShoot"));
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
  EXPECT_FALSE(animator.IsTriggerSet("IsShoot"));

  // The count covers 120 frames, or 2 s. The shot takes about 30 of them, which leaves some 90
  // frames in Idle for a second shot to show up if the trigger were still set.
  int shots = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // The name is taken on both sides of a single frame, so only an entry into Shoot counts, not
    // each frame spent there. The shot already running when the loop begins is therefore not
    // counted.
    const std::string before = animator.GetCurrentStateName();
    Frames(1);
    if (before != "Shoot" && animator.GetCurrentStateName() == "Shoot") ++shots;
  }
  EXPECT_EQ(shots, 0) << "the shot played once, then the piece went back to idle and stayed";
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

// Setting a trigger and using it are separate steps: the trigger outlives any number of frames in
// which no transition out of the current state asks for it.
TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
  Animator& animator = Make(kPolice);
  animator.SetFloat("Speed", 1);
  Frames(1);
  ASSERT_EQ(animator.GetCurrentStateName(), "Walk");
  animator.SetTrigger("IsShoot");
  // Walk can only go to Idle, when Speed is under 0.1, or to Dead through the any-state
  // transition. Neither holds here, so ten frames change nothing.
  Frames(10);
  EXPECT_EQ(animator.GetCurrentStateName(), "Walk") << "walking has no way to the shot";
  EXPECT_TRUE(animator.IsTriggerSet("IsShoot"));

  // Two transitions could now follow each other, Walk to Idle and Idle to Shoot. The animator
  // takes one in each frame, so the trigger is still unused after the first frame and goes with
  // the second.
  animator.SetFloat("Speed", 0);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "one transition per frame";
  EXPECT_TRUE(animator.IsTriggerSet("IsShoot"));
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
  EXPECT_FALSE(animator.IsTriggerSet("IsShoot"));
}

// The piece stands in Idle, where the trigger would have been used on the very first frame, so
// five quiet frames show that the reset really withdrew it.
TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
  Animator& animator = Make(kPolice);
  animator.SetTrigger("IsShoot");
  animator.ResetTrigger("IsShoot");
  Frames(5);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateButItsTargetAndGoesFirst) {
  Animator& animator = Make(kPolice);
  // Play lifts the piece out of Dead again for each round. The Walk round is the telling one:
  // Speed is 0, so Walk to Idle holds as well, and only the priority of the any-state transition
  // leads to Dead. That priority does not come from the order in the controller, where this
  // transition stands last.
  for (const char* start : {"Idle", "Walk", "Shoot"}) {
    animator.Play(start);
    animator.SetTrigger("IsDead");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Dead") << "from " << start;
  }
  // The piece is already in Dead, and an any-state transition is not taken into the state it is
  // in. It would otherwise restart the state and use up the trigger.
  animator.SetTrigger("IsDead");
  Frames(5);
  EXPECT_EQ(animator.GetCurrentStateName(), "Dead");
  EXPECT_TRUE(animator.IsTriggerSet("IsDead")) << "no transition took it: it waits";

  // The trigger left over from above is still set, so with Speed at 1 both Idle to Walk and the
  // any-state transition hold in the same frame.
  animator.Play("Idle");
  animator.SetFloat("Speed", 1);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Dead") << "the waiting death goes before the walk";
}

// Each row builds a two-state controller with one parameter P and one condition from A to B,
// applies a setting and runs one frame. B means that the condition held.
TEST_F(AnimatorTest, ConditionsOfEveryKindDecideTheTransition) {
  struct Case {
    const char* type;
    // A fragment of JSON without braces, placed behind the parameter's name inside the condition
    // object.
    const char* condition;
    // Runs after the controller is set, since a new controller puts its parameters back to their
    // defaults.
    std::function<void(Animator&)> set;
    bool moves;
  };
  // Leaves P at its default. A bool starts out false, so the "false" condition holds without any
  // setting and the "true" condition does not.
  const auto none = [](Animator&) {};
  // The rows with a value equal to the threshold, such as 0.5 against 0.5 or 3 against 3, pin
  // "greater" and "less" as strict comparisons: equality moves nothing.
  const Case cases[] = {
      {"float", R"("mode": "greater", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
      {"float", R"("mode": "greater", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
      {"float", R"("mode": "less", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.4f); }, true},
      {"float", R"("mode": "less", "threshold": 0.5)", [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
      {"int", R"("mode": "equals", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 3); }, true},
      {"int", R"("mode": "equals", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 4); }, false},
      {"int", R"("mode": "notEquals", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 4); }, true},
      {"int", R"("mode": "notEquals", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 3); }, false},
      {"int", R"("mode": "greater", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 4); }, true},
      {"int", R"("mode": "greater", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 3); }, false},
      {"int", R"("mode": "less", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 2); }, true},
      {"int", R"("mode": "less", "threshold": 3)", [](Animator& a) { a.SetInteger("P", 3); }, false},
      {"bool", R"("mode": "true")", [](Animator& a) { a.SetBool("P", true); }, true},
      {"bool", R"("mode": "true")", none, false},
      {"bool", R"("mode": "false")", none, true},
      {"bool", R"("mode": "false")", [](Animator& a) { a.SetBool("P", true); }, false},
      {"trigger", R"("mode": "set")", [](Animator& a) { a.SetTrigger("P"); }, true},
      {"trigger", R"("mode": "set")", none, false},
  };
  for (const Case& c : cases) {
    engine::Object& holder = world.CreateObject("Holder");
    Animator& animator = *holder.AddComponent<Animator>();
    // The type closes the quote opened before it, and the condition is followed by the brackets
    // that close the condition, the transition, the layer and the whole controller. A new row
    // needs only its own fragment.
    animator.SetController(MakeController(std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type +
                                          R"("}], "layers": [{"states": [{"name": "A"}, {"name": "B"}],
                                          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", )" +
                                          c.condition + "}]}]}]}"));
    c.set(animator);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), c.moves ? "B" : "A") << c.type << " " << c.condition;
    // Without this the holders of earlier rows would stay in the world and be animated along with
    // the later ones.
    world.Destroy(holder);
  }
  // A setter that did not match the declared type of P would have warned, and a row expecting no
  // move would then pass for the wrong reason.
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(AnimatorTest, EveryConditionOfATransitionMustHold) {
  Animator& animator = Make(R"({
    "parameters": [{"name": "Status", "type": "bool"}, {"name": "State", "type": "int"}],
    "layers": [{"states": [{"name": "Shut"}, {"name": "Open"}],
      "transitions": [{"from": "Shut", "to": "Open", "conditions": [{"parameter": "Status", "mode": "true"},
                                                                   {"parameter": "State", "mode": "equals", "threshold": 4}]}]}]})");
  // Only the first of the two conditions holds: State is still at its default of 0, not 4. A test
  // for any one condition would open the door here.
  animator.SetBool("Status", true);
  Frames(3);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shut");
  animator.SetInteger("State", 4);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Open");
}

// A's exit time of 0.5 is a share of its 2 s clip, so it is reached after 1 s, or 60 frames. B
// adds a condition to its exit time, and both must hold before it moves on.
TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForItsShareOfTheClipAndForItsConditions) {
  Animator& animator = Make(R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "clips": {"Two": {"length": 2, "loop": true}},
    "layers": [{"states": [{"name": "A", "clip": "Two"}, {"name": "B"}, {"name": "C"}],
      "transitions": [{"from": "A", "to": "B", "exitTime": 0.5},
                      {"from": "B", "to": "C", "exitTime": 0.25, "conditions": [{"parameter": "Go", "mode": "true"}]}]}]})");
  // At 60 frames a second this is a share of 0.45, still short of 0.5.
  Frames(54);  // 0.9 s of the 2 s clip
  EXPECT_EQ(animator.GetCurrentStateName(), "A");
  // The total is now 66 frames, or 1.1 s and a share of 0.55. Checking some frames before and
  // after the exact moment keeps rounding from deciding the result. B has been running for about
  // 0.1 s, well short of its own 0.25.
  Frames(12);
  EXPECT_EQ(animator.GetCurrentStateName(), "B");
  Frames(60);  // a state without a clip counts one second as one play
  EXPECT_EQ(animator.GetCurrentStateName(), "B") << "exit time reached, condition not";
  EXPECT_GT(animator.GetNormalizedTime(), 0.25f);
  // The exit time was passed long ago and still counts. It is a point to get beyond, not a moment
  // to hit, so the condition may come true later and the next frame moves on.
  animator.SetBool("Go", true);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "C");
}

// The test keeps a spring of its own beside the animator's and compares the two after every step.
// No frame is run: the damped setter moves the value itself, by the time it is given.
TEST_F(AnimatorTest, TheDampedFloatFollowsSmoothDampStepByStepAndSettlesOnTheTarget) {
  Animator& animator = Make(kPolice);
  float expected = 0;
  float velocity = 0;
  // The step length changes from call to call, so the animator must use the length passed in. A
  // fixed frame length would drift away from the expected value.
  const float durations[] = {1.0f / 60, 1.0f / 30, 1.0f / 144};
  float previous = 0;
  for (int step = 0; step < 90; ++step) {
    const float deltaTime = durations[step % 3];
    animator.SetFloat("Speed", 2, 0.07f, deltaTime);
    expected = engine::SmoothDamp(expected, 2, velocity, 0.07f, deltaTime);
    // An assertion that ends the test, because after one wrong step all the later ones would
    // differ too.
    ASSERT_FLOAT_EQ(animator.GetFloat("Speed"), expected) << "step " << step;
    // The value rises without a step back and does not go beyond the target of 2.
    EXPECT_GE(animator.GetFloat("Speed"), previous) << "step " << step;
    EXPECT_LE(animator.GetFloat("Speed"), 2.0f);
    previous = animator.GetFloat("Speed");
  }
  // The 90 steps are 30 rounds of about 0.057 s, some 1.7 s in all. That is more than twenty times
  // the smoothing time of 0.07 s, so the value has settled.
  EXPECT_NEAR(animator.GetFloat("Speed"), 2, 1e-3);

  // A plain setting stops the spring: the next damped step starts from rest.
  animator.SetFloat("Speed", 0, 0.1f, 1.0f / 60);  // the spring is moving now
  animator.SetFloat("Speed", 0.5f);
  // The expected step begins at 0.5 with no velocity. Had the animator kept the speed from the
  // damped step before the plain setting, its value would land elsewhere.
  velocity = 0;
  const float fromRest = engine::SmoothDamp(0.5f, 0, velocity, 0.1f, 1.0f / 60);
  animator.SetFloat("Speed", 0, 0.1f, 1.0f / 60);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), fromRest);
}

TEST_F(AnimatorTest, CurrentStateNamesAndJumpsToStates) {
  Animator& animator = Make(kPolice);
  EXPECT_EQ(animator.LayerCount(), 1);
  EXPECT_TRUE(animator.IsInState(0, "Idle"));
  EXPECT_FALSE(animator.IsInState(0, "Walk"));
  // Asking for a layer that does not exist gives an empty name or false and, as the list of
  // warnings further down shows, adds no warning.
  EXPECT_EQ(animator.GetCurrentStateName(1), "") << "no such layer";
  EXPECT_FALSE(animator.IsInState(1, "Idle"));
  EXPECT_FALSE(animator.IsInState(-1, "Idle"));

  animator.Play("Shoot");
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot") << "at once, before the next frame";
  Frames(15);
  EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 1e-4) << "a quarter second of the half-second shot";

  // The second call repeats the first and adds no second line. The third names a real state but a
  // missing layer, which is a different complaint with its own text. None of the three disturbs
  // the shot.
  animator.Play("Nowhere");
  animator.Play("Nowhere");
  animator.Play("Dead", 2);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Police (Animator) has no state \"Nowhere\"",
                                                  "Police (Animator) has no state \"Dead\" in layer 2"}));
  // The shot had reached 0.5 of its clip. A jump starts the new state's time at 0 and does not
  // carry the old share over.
  animator.Play("Dead", 0);
  EXPECT_EQ(animator.GetCurrentStateName(), "Dead");
  EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0);
}

TEST_F(AnimatorTest, LayersKeepStatesOfTheirOwn) {
  Animator& animator = Make(R"({
    "parameters": [{"name": "Blink", "type": "trigger"}],
    "layers": [{"states": [{"name": "Idle"}]},
               {"name": "Face", "states": [{"name": "Open"}, {"name": "Shut"}],
                "transitions": [{"from": "Open", "to": "Shut", "conditions": [{"parameter": "Blink"}]}]}]})");
  // Parameters belong to the whole animator and states to a layer. The first layer has no
  // transitions and stays put while the second one takes the trigger.
  animator.SetTrigger("Blink");
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
  EXPECT_EQ(animator.GetCurrentStateName(1), "Shut");
  // No layer is given, so the layers are searched in order. The first has no "Open" and is passed
  // over without a warning.
  animator.Play("Open");
  EXPECT_EQ(animator.GetCurrentStateName(1), "Open") << "the first layer that has the state";
}

TEST_F(AnimatorTest, AnUnknownParameterWarnsOnceAndChangesNothing) {
  Animator& animator = Make(kPolice);
  animator.SetFloat("Sped", 1);
  // The damped form shares its warning with the plain one, so the two calls and the read below
  // give a single line.
  animator.SetFloat("Sped", 2, 0.1f, 0.1f);
  EXPECT_FLOAT_EQ(animator.GetFloat("Sped"), 0);
  animator.SetTrigger("IsShot");
  animator.SetTrigger("IsShot");
  animator.SetBool("Speed", true);  // a float, not a bool
  // No int warning is expected for this call: "Speed" has already been complained about as a bool,
  // and the name warns once whatever kind is asked for next. The 3 must not reach the float
  // either, or the piece would start walking.
  animator.SetInteger("Speed", 3);
  EXPECT_FALSE(animator.GetBool("Speed"));
  Frames(5);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Police (Animator) has no float parameter \"Sped\"",
                                                  "Police (Animator) has no trigger parameter \"IsShot\"",
                                                  "Police (Animator) has no bool parameter \"Speed\""}));
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndRestartWithANewController) {
  Animator& animator = Make(R"({
    "parameters": [{"name": "Speed", "type": "float", "default": 1.5}, {"name": "State", "type": "int", "default": 2},
                   {"name": "Status", "type": "bool", "default": true}],
    "layers": [{"states": [{"name": "Rest"}]}]})");
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(animator.GetInteger("State"), 2);
  EXPECT_TRUE(animator.GetBool("Status"));
  // "Speed" exists in both controllers, yet its 1.5 does not carry over. The new one gives no
  // default, so it begins at 0, and the state is the first layer's Idle.
  animator.SetController(MakeController(kPolice));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  // An animator without a controller is a valid state: it has no current state name, frames pass
  // it by, and setting a parameter only warns, with a text that names the cause.
  animator.SetController(nullptr);
  EXPECT_EQ(animator.Controller(), nullptr) << "no file either";
  EXPECT_EQ(animator.GetCurrentStateName(), "");
  animator.SetTrigger("IsShoot");
  Frames(2);
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"Police (Animator) has no trigger parameter \"IsShoot\" (it plays no controller)"}));
}

// Records what it sees in its hooks, to place the animation pass in the frame.
class Driver : public engine::Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onAfterUpdate;

 protected:
  void OnUpdate() override {
    // A hook may be left unset, and calling an empty std::function would throw.
    if (onUpdate) onUpdate();
  }
  void OnAfterUpdate() override {
    if (onAfterUpdate) onAfterUpdate();
  }
};

TEST_F(AnimatorTest, TheAnimationPassRunsAfterTheUpdatesAndBeforeTheAfterUpdates) {
  engine::TypeRegistry::Instance().Register<Driver>("Driver");
  Animator& animator = Make(kPolice);
  Driver& driver = *object->AddComponent<Driver>();
  std::string seenInUpdate;
  std::string seenAfter;
  // The update sees the state from before the pass and then sets the trigger, so the change seen
  // by the after-update can only come from a pass between the two.
  driver.onUpdate = [&] {
    seenInUpdate = animator.GetCurrentStateName();
    animator.SetTrigger("IsShoot");
  };
  driver.onAfterUpdate = [&] { seenAfter = animator.GetCurrentStateName(); };
  // A single frame is essential. With a second one the shot would show up even if the pass ran
  // before the updates or after the after-updates.
  Frames(1);
  EXPECT_EQ(seenInUpdate, "Idle");
  EXPECT_EQ(seenAfter, "Shoot");
}

TEST_F(AnimatorTest, OnlyEnabledAnimatorsOnActiveObjectsAdvance) {
  Animator& animator = Make(kPolice);
  animator.SetEnabled(false);
  // A disabled animator still accepts settings; it only stops advancing. The trigger waits through
  // three frames and is used in the first one after enabling.
  animator.SetTrigger("IsShoot");
  Frames(3);
  EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");

  // The same holds when the object is inactive while the animator itself stays enabled. The three
  // frames leave both the shot and the waiting trigger as they were.
  object->SetActive(false);
  animator.SetTrigger("IsDead");
  Frames(3);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Dead");
}

TEST(AnimatorWorldsTest, EveryWorldGetsAnAnimationPassOfItsOwn) {
  RegisterFixtureTypes();
  // Worlds made one after another often share an address.
  for (int round = 0; round < 3; ++round) {
    // The world lives for one round only. If anything about the animation pass were remembered by
    // address, a later world at the same place would seem to have its pass already and its
    // animator would stay in Idle.
    engine::World world;
    Animator& animator = *world.CreateObject("Police").AddComponent<Animator>();
    animator.SetController(MakeController(kPolice));
    animator.SetTrigger("IsShoot");
    world.Step(1.0f / 60);
    EXPECT_EQ(animator.GetCurrentStateName(), "Shoot") << "round " << round;
  }
}

}  // namespace
}  // namespace animtest
