// An animator controller: the parameters, layers, states, transitions and clips of a small state
// machine, read once from data and shared, unchanged, by every animator that plays it.
//
// Data form (JSON):
//   {"parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "IsDead", "type": "trigger"}],
//    "clips": {"Walk": {"length": 1, "loop": true, "curves": [...], "events": [...]}},
//    "layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk", "speed": 1, "loop": true}],
//                "transitions": [{"from": "Idle", "to": "Walk", "exitTime": 0.5,
//                                 "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]}]}
// Parameter types: float, int, bool, trigger. Condition modes: float greater/less; int equals,
// notEquals, greater, less; bool true/false; trigger set (the default for a trigger). A transition
// "from" "Any State" leaves any state but its own target. Transitions are instantaneous.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Value.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool" or "trigger", as the data names the types.
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // bools only; a trigger always starts unset
};

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, Set };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::Set;
  float threshold = 0;   // float parameters
  int intThreshold = 0;  // int parameters
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  // state index in the layer, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  // Normalised time of the state being left, counted from its entry: 1 is one play of its clip,
  // 2.5 the middle of a looping clip's third play.
  float exitTime = 0;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the controller's clips, or none
  float speed = 1;  // above 0; the animator's own speed may still be 0 to hold the state
  bool loop = false;  // the clip's own flag unless the state sets one
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorTransition> transitions;  // in data order
};

class AnimatorController {
 public:
  static constexpr const char* kAnyStateName = "Any State";

  // Reads a controller from JSON text; on failure returns false with an error naming the place,
  // and leaves out as it was.
  static bool Parse(std::string_view text, AnimatorController& out, std::string& error);
  static bool FromValue(const Value& value, AnimatorController& out, std::string& error);

  const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
  const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
  const std::vector<AnimationClip>& Clips() const { return m_clips; }
  // Index of the parameter with the name, or -1.
  int FindParameter(std::string_view name) const;
  // Index of the state with the name in the layer, or -1.
  int FindState(size_t layer, std::string_view name) const;
  // The clip a state plays, or none.
  const AnimationClip* ClipOf(const AnimatorState& state) const;

 private:
  bool ReadParameters(const Value& value, std::string& error);
  bool ReadClips(const Value& value, std::string& error);
  bool ReadLayer(const Value& value, AnimatorLayer& layer, std::string& error) const;
  bool ReadState(const Value& value, AnimatorState& state, std::string& error) const;
  bool ReadTransition(const Value& value, const AnimatorLayer& layer, AnimatorTransition& transition,
                      std::string& error) const;
  bool ReadCondition(const Value& value, AnimatorCondition& condition, std::string& error) const;
  int FindClip(std::string_view name) const;

  std::vector<AnimatorParameter> m_parameters;
  std::vector<AnimationClip> m_clips;
  std::vector<AnimatorLayer> m_layers;
};

}  // namespace engine
