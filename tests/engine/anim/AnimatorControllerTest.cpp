// Animator controllers from data: what a good file gives, and how every kind of fault in a file is
// refused with the place it lies at.
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "engine/anim/AnimatorController.h"

namespace animtest {
namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;

// Parses animator controllers from JSON text and checks both outcomes. The first test reads one
// rich, valid controller and follows it from parameters through layers and states to clips and
// transitions, where names in the text have become indexes or clip lookups. The second feeds the
// parser a table of faulty texts, each expected to give one exact message and to leave the
// controller without layers. Both go through the same Parse call, the first by way of
// MakeController.
TEST(AnimatorControllerTest, ReadsParametersLayersStatesTransitionsAndClips) {
  // The second layer gives nothing but one state, so it shows what is filled in when a name,
  // default state and transitions are left out. The Fall clip does not loop, but the Dead state
  // that plays it asks to, which sets the two flags against each other.
  const auto controller = MakeController(R"({
    "parameters": [{"name": "Speed", "type": "float", "default": 0.5}, {"name": "State", "type": "int", "default": 2},
                   {"name": "Status", "type": "bool", "default": true}, {"name": "IsDead", "type": "trigger"}],
    "clips": {"Walk": {"length": 2, "loop": true}, "Fall": {"length": 1}},
    "layers": [{"name": "Base", "defaultState": "Walk",
                "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk", "speed": 1.5},
                           {"name": "Dead", "clip": "Fall", "loop": true}],
                "transitions": [{"from": "Any State", "to": "Dead", "conditions": [{"parameter": "IsDead"}]},
                                {"from": "Walk", "to": "Idle", "exitTime": 0.75,
                                 "conditions": [{"parameter": "State", "mode": "notEquals", "threshold": 3},
                                                {"parameter": "Status", "mode": "false"}]}]},
               {"states": [{"name": "Blink"}]}]})");
  // The sizes are asserted, not just expected, because the lines after them index into the list; a
  // short list has to end the test there.
  ASSERT_EQ(controller->Parameters().size(), 4u);
  EXPECT_EQ(controller->Parameters()[0].type, AnimatorParameterType::Float);
  EXPECT_FLOAT_EQ(controller->Parameters()[0].defaultFloat, 0.5f);
  EXPECT_EQ(controller->Parameters()[1].defaultInt, 2);
  EXPECT_TRUE(controller->Parameters()[2].defaultBool);
  EXPECT_EQ(controller->Parameters()[3].type, AnimatorParameterType::Trigger);
  // Indexes follow the order in the file, so the fourth parameter is 3, and -1 means there is no
  // such name.
  EXPECT_EQ(controller->FindParameter("IsDead"), 3);
  EXPECT_EQ(controller->FindParameter("isDead"), -1) << "names match exactly";

  ASSERT_EQ(controller->Layers().size(), 2u);
  const engine::AnimatorLayer& base = controller->Layers()[0];
  EXPECT_EQ(base.name, "Base");
  // "Walk" is the second state of the layer, hence index 1.
  EXPECT_EQ(base.defaultState, 1);
  EXPECT_EQ(controller->Layers()[1].defaultState, 0) << "the first state unless one is named";
  EXPECT_EQ(controller->FindState(0, "Dead"), 2);
  EXPECT_EQ(controller->FindState(1, "Dead"), -1);
  // A layer index past the end gives -1, the same answer as an unknown state name, so callers have
  // one result to test for.
  EXPECT_EQ(controller->FindState(5, "Dead"), -1);

  // A state without a clip is allowed, and its lookup gives null. Code that plays a state has to
  // expect that.
  EXPECT_EQ(controller->ClipOf(base.states[0]), nullptr);
  ASSERT_NE(controller->ClipOf(base.states[1]), nullptr);
  EXPECT_EQ(controller->ClipOf(base.states[1])->Name(), "Walk");
  EXPECT_FLOAT_EQ(base.states[1].speed, 1.5f);
  EXPECT_TRUE(base.states[1].loop) << "the clip's loop flag";
  EXPECT_TRUE(base.states[2].loop) << "the state's own loop flag wins";

  ASSERT_EQ(base.transitions.size(), 2u);
  // "Any State" is not a state in the list but a marker in the transition's from field, so it must
  // not be used as an index into the states.
  EXPECT_EQ(base.transitions[0].from, AnimatorTransition::kAnyState);
  EXPECT_EQ(base.transitions[0].conditions[0].mode, ConditionMode::Set) << "a trigger's mode need not be named";
  // The first transition has no exit time and relies on its condition alone, while the second
  // carries both. A separate flag tells "no exit time" apart from an exit time of 0.
  EXPECT_FALSE(base.transitions[0].hasExitTime);
  EXPECT_TRUE(base.transitions[1].hasExitTime);
  EXPECT_FLOAT_EQ(base.transitions[1].exitTime, 0.75f);
  // The State parameter is an int, so its threshold is read into the integer field.
  EXPECT_EQ(base.transitions[1].conditions[0].intThreshold, 3);
  EXPECT_EQ(base.transitions[1].conditions[1].mode, ConditionMode::False);
}

TEST(AnimatorControllerTest, FaultyControllersAreRefusedWithThePlaceOfTheFault) {
  const std::string states = R"("states": [{"name": "A"}, {"name": "B"}])";
  const std::string parameters = R"("parameters": [{"name": "F", "type": "float"}, {"name": "I", "type": "int"},
                                                   {"name": "On", "type": "bool"}, {"name": "Go", "type": "trigger"}])";
  // Wraps one transition in an otherwise valid controller, so the fault under test is the only
  // one. The parameters cover the four types once each, F, I, On and Go, and the states A and B
  // give the transition valid ends. The transition is the first of the first layer, which is why
  // its errors start with "layers[0]: transitions[0]".
  const auto withTransition = [&](const std::string& transition) {
    return "{" + parameters + R"(, "layers": [{)" + states + R"(, "transitions": [)" + transition + "]}]}";
  };
  // These are strings and not pointers to literals, as in a plain table, because several texts are
  // joined at run time and the table has to keep them alive.
  struct Case {
    std::string json;
    std::string error;
  };
  // A broken text is reported without a place, while faults of content carry their path; clips are
  // named by key, as in "clips.Run", because they are stored in an object and not a list. "Any
  // State" is refused both as a state's name and as a transition's target. A mode must suit its
  // parameter's type, and an unknown one such as "above" gets the same message as a known one that
  // does not fit. A float condition must name its mode, though a trigger's may be left out.
  const Case cases[] = {
      {"{\"layers\": [", "not valid JSON"},
      {"[]", "a controller is an object"},
      {"{}", "\"layers\" is missing"},
      {R"({"layers": []})", "a controller needs at least one layer"},
      {R"({"layers": [{"states": []}]})", "layers[0]: a layer needs at least one state"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "layers[0]: states[1]: a second state named \"A\""},
      {R"({"layers": [{"states": [{"name": "Any State"}]}]})",
       "layers[0]: states[0]: a state needs a name other than \"Any State\""},
      {R"({"layers": [{"defaultState": "C", )" + states + "}]}", "layers[0]: \"defaultState\" \"C\" names no state"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Run"}]}]})",
       "layers[0]: states[0]: \"clip\" \"Run\" names no clip of the controller"},
      {R"({"layers": [{"states": [{"name": "A", "speed": -1}]}]})", "layers[0]: states[0]: \"speed\" must be above 0"},
      {R"({"layers": [{"states": [{"name": "A", "speed": 0}]}]})", "layers[0]: states[0]: \"speed\" must be above 0"},
      {R"({"layers": [{"states": [{"name": "A", "speed": 1e39}]}]})",
       "layers[0]: states[0]: \"speed\" must be a finite number within the range of a float"},
      {R"({"layer": [], "layers": [{"states": [{"name": "A"}]}]})", "unknown key \"layer\""},
      {R"({"clips": {"Walk": {"l7ngth": 2}}, "layers": [{"states": [{"name": "A", "clip": "Walk"}]}]})",
       "clips.Walk: unknown key \"l7ngth\""},
      {R"({"layers": [{"state": [], "states": [{"name": "A"}]}]})", "layers[0]: unknown key \"state\""},
      {R"({"layers": [{"states": [{"name": "A", "sped": 2}]}]})", "layers[0]: states[0]: unknown key \"sped\""},
      {R"({"parameters": [{"name": "F", "type": "float", "defualt": 1}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[0]: unknown key \"defualt\""},
      {withTransition(R"({"from": "A", "to": "B", "exit": 1, "exitTime": 1})"),
       "layers[0]: transitions[0]: unknown key \"exit\""},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "less", "treshold": 1}]})"),
       "layers[0]: transitions[0]: conditions[0]: unknown key \"treshold\""},
      {R"({"layers": [{"states": [{"name": "A", "loop": 1}]}]})", "layers[0]: states[0]: \"loop\" must be true or false"},
      {R"({"clips": {"Run": {"length": "long"}}, "layers": [{"states": [{"name": "A"}]}]})",
       "clips.Run: \"length\" must be a number"},
      {R"({"parameters": [{"name": "F", "type": "double"}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[0]: \"type\" \"double\" is not float, int, bool or trigger"},
      {R"({"parameters": [{"name": "F", "type": "float"}, {"name": "F", "type": "int"}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[1]: a second parameter named \"F\""},
      {R"({"parameters": [{"name": "I", "type": "int", "default": 1.5}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[0]: \"default\" must be a whole number"},
      {R"({"parameters": [{"name": "Go", "type": "trigger", "default": true}], "layers": [{"states": [{"name": "A"}]}]})",
       "parameters[0]: a trigger has no default"},
      {withTransition(R"({"from": "C", "to": "B", "exitTime": 1})"), "layers[0]: transitions[0]: \"from\" \"C\" names no state"},
      {withTransition(R"({"from": "A", "to": "Any State", "exitTime": 1})"),
       "layers[0]: transitions[0]: \"to\" \"Any State\" names no state"},
      {withTransition(R"({"from": "A", "to": "B"})"),
       "layers[0]: transitions[0]: a transition needs a condition or an exit time"},
      {withTransition(R"({"from": "A", "to": "B", "exitTime": -0.5})"),
       "layers[0]: transitions[0]: \"exitTime\" must not be below 0"},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "G"}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"parameter\" \"G\" names no parameter"},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "F"}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"mode\" is missing"},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "equals", "threshold": 1}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"mode\" \"equals\" does not fit the float parameter \"F\""},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "On", "mode": "set"}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"mode\" \"set\" does not fit the bool parameter \"On\""},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "true"}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"mode\" \"true\" does not fit the trigger parameter \"Go\""},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "I", "mode": "above", "threshold": 1}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"mode\" \"above\" does not fit the int parameter \"I\""},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "I", "mode": "greater", "threshold": 0.5}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"threshold\" must be a whole number"},
      {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "less"}]})"),
       "layers[0]: transitions[0]: conditions[0]: \"threshold\" is missing"},
  };
  for (const Case& c : cases) {
    // A fresh controller for each row starts without layers, which is what gives the last check
    // its meaning.
    AnimatorController controller;
    std::string error;
    EXPECT_FALSE(AnimatorController::Parse(c.json, controller, error)) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
    // Several rows fail deep inside a transition, after good states have been read. Layers still
    // empty at that point show that a half-read file is not handed over.
    EXPECT_TRUE(controller.Layers().empty()) << "a refused file leaves the controller as it was";
  }
}

}  // namespace
}  // namespace animtest
