// Animator controllers: reading the state machine from data and checking every name it uses.
#include "engine/anim/AnimatorController.h"

#include <utility>

#include "engine/anim/AnimData.h"

namespace engine {
namespace {

// Turns JSON into an AnimatorController whose names are all resolved to indices, and answers
// lookups by name on the result. Parse hands the parsed value to FromValue, which reads
// parameters, then clips, then layers into a local controller. That order matters: states look up
// clips and conditions look up parameters while they are read. Within a layer, states come before
// transitions for the same reason. The readers return false at the first problem with the reason
// in error, and each enclosing level puts its own place in front.
struct ModeName {
  const char* name;
  ConditionMode mode;
};
constexpr ModeName kModes[] = {{"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
                               {"equals", ConditionMode::Equals},   {"notEquals", ConditionMode::NotEquals},
                               {"true", ConditionMode::True},       {"false", ConditionMode::False},
                               {"set", ConditionMode::Set}};

// Writes type only when the text matches exactly, so an unknown word leaves it as it was. The
// spellings must stay the same as those AnimatorParameterTypeName gives.
bool ReadParameterType(const std::string& text, AnimatorParameterType& type) {
  if (text == "float") type = AnimatorParameterType::Float;
  else if (text == "int") type = AnimatorParameterType::Int;
  else if (text == "bool") type = AnimatorParameterType::Bool;
  else if (text == "trigger") type = AnimatorParameterType::Trigger;
  else return false;
  return true;
}

// Decides which comparisons make sense for a type. Equality is kept to ints: a float accepts only
// greater and less, so "equals" on a float parameter is refused at load.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less || mode == ConditionMode::Equals ||
             mode == ConditionMode::NotEquals;
    case AnimatorParameterType::Bool: return mode == ConditionMode::True || mode == ConditionMode::False;
    case AnimatorParameterType::Trigger: return mode == ConditionMode::Set;
  }
  return false;
}

// Needs parameter.type to be set already, since the type picks both the reader and the field that
// receives the value. The member is optional, and the field's initial 0 or false stands when it is
// absent.
bool ReadDefault(const Value& value, AnimatorParameter& parameter, std::string& error) {
  switch (parameter.type) {
    case AnimatorParameterType::Float:
      return detail::ReadNumberMember(value, "default", false, parameter.defaultFloat, error);
    case AnimatorParameterType::Int:
      return detail::ReadIntegerMember(value, "default", false, parameter.defaultInt, error);
    case AnimatorParameterType::Bool:
      return detail::ReadBoolMember(value, "default", false, parameter.defaultBool, error);
    case AnimatorParameterType::Trigger:
      // A trigger has nowhere to keep a default, so even "default": false is an error here rather
      // than being ignored.
      if (detail::FindMember(value, "default") != nullptr) return error = "a trigger has no default", false;
      return true;
  }
  return true;
}

// Reads the list member and hands each item with its place to read(item, index, error).
template <class ReadItem>
bool ReadEach(const Value& object, const char* key, bool required, ReadItem&& read, std::string& error) {
  const Value* list = nullptr;
  if (!detail::ReadArrayMember(object, key, required, list, error)) return false;
  // An optional list that is absent leaves the pointer null, which counts as an empty list.
  for (size_t i = 0; list != nullptr && i < list->size(); ++i) {
    // The place goes in front of the item's own message, so nested calls build a path from the
    // outside in: a bad condition reports its layer, then its transition, then its own index. The
    // comma operator assigns the error first and then yields false.
    if (!read((*list)[i], error)) return error = detail::IndexedPlace(key, i) + ": " + error, false;
  }
  return true;
}

}  // namespace

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  // Reached only by a value outside the enum. The results are string literals, so callers may keep
  // the pointer.
  return "?";
}

bool AnimatorController::Parse(std::string_view text, AnimatorController& out, std::string& error) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next line tests.
  const Value value = Value::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) return error = "not valid JSON", false;
  return FromValue(value, out, error);
}

bool AnimatorController::FromValue(const Value& value, AnimatorController& out, std::string& error) {
  if (!value.is_object()) return error = "a controller is an object", false;
  if (!detail::CheckKeys(value, {"parameters", "clips", "layers"}, error)) return false;
  // Everything is read into this local and moved to out only at the end, so a failure halfway
  // leaves the caller's controller untouched.
  AnimatorController controller;
  if (!controller.ReadParameters(value, error) || !controller.ReadClips(value, error)) return false;
  // The layer joins the controller only once it has been read completely. Until then it exists
  // just as this local, which is why ReadLayer gets it passed in.
  const auto readLayer = [&controller](const Value& item, std::string& itemError) {
    AnimatorLayer layer;
    if (!controller.ReadLayer(item, layer, itemError)) return false;
    controller.m_layers.push_back(std::move(layer));
    return true;
  };
  if (!ReadEach(value, "layers", true, readLayer, error)) return false;
  if (controller.m_layers.empty()) return error = "a controller needs at least one layer", false;
  out = std::move(controller);
  return true;
}

bool AnimatorController::ReadParameters(const Value& value, std::string& error) {
  const auto read = [this](const Value& item, std::string& itemError) {
    AnimatorParameter parameter;
    std::string type;
    if (!item.is_object()) return itemError = "a parameter is an object", false;
    if (!detail::CheckKeys(item, {"name", "type", "default"}, itemError)) return false;
    if (!detail::ReadTextMember(item, "name", true, parameter.name, itemError) ||
        !detail::ReadTextMember(item, "type", true, type, itemError)) {
      return false;
    }
    if (parameter.name.empty()) return itemError = "\"name\" must not be empty", false;
    if (!ReadParameterType(type, parameter.type)) {
      return itemError = "\"type\" \"" + type + "\" is not float, int, bool or trigger", false;
    }
    // The parameter is not in m_parameters yet, so a hit here is an earlier one of the same name.
    // Conditions find parameters by name, and a duplicate could never be reached.
    if (FindParameter(parameter.name) >= 0) {
      return itemError = "a second parameter named \"" + parameter.name + "\"", false;
    }
    if (!ReadDefault(item, parameter, itemError)) return false;
    m_parameters.push_back(std::move(parameter));
    return true;
  };
  return ReadEach(value, "parameters", false, read, error);
}

bool AnimatorController::ReadClips(const Value& value, std::string& error) {
  const Value* clips = detail::FindMember(value, "clips");
  if (clips == nullptr) return true;
  if (!clips->is_object()) return error = "\"clips\" must be an object of clips by name", false;
  // The object's key becomes the clip's name, and the clip's position in this walk becomes the
  // index that states store.
  for (auto it = clips->begin(); it != clips->end(); ++it) {
    AnimationClip clip;
    if (!AnimationClip::FromValue(it.value(), it.key(), clip, error)) {
      return error = "clips." + it.key() + ": " + error, false;
    }
    m_clips.push_back(std::move(clip));
  }
  return true;
}

bool AnimatorController::ReadLayer(const Value& value, AnimatorLayer& layer, std::string& error) const {
  if (!value.is_object()) return error = "a layer is an object", false;
  if (!detail::CheckKeys(value, {"name", "states", "defaultState", "transitions"}, error)) return false;
  if (!detail::ReadTextMember(value, "name", false, layer.name, error)) return false;
  const auto readState = [this, &layer](const Value& item, std::string& itemError) {
    AnimatorState state;
    if (!ReadState(item, state, itemError)) return false;
    // Names must be unique within a layer only, as transitions and the default state refer to
    // states by name there. Two layers may each have an "Idle".
    for (const AnimatorState& other : layer.states) {
      if (other.name == state.name) return itemError = "a second state named \"" + state.name + "\"", false;
    }
    layer.states.push_back(std::move(state));
    return true;
  };
  if (!ReadEach(value, "states", true, readState, error)) return false;
  if (layer.states.empty()) return error = "a layer needs at least one state", false;
  // Without a "defaultState" member the first state's name stays in place and the search below
  // finds index 0. With states Idle and Walk, "defaultState": "Walk" gives 1. The list is known
  // not to be empty at this point.
  std::string defaultState = layer.states.front().name;
  if (!detail::ReadTextMember(value, "defaultState", false, defaultState, error)) return false;
  layer.defaultState = -1;
  for (size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == defaultState) layer.defaultState = static_cast<int>(i);
  }
  if (layer.defaultState < 0) return error = "\"defaultState\" \"" + defaultState + "\" names no state", false;
  // Runs after all states are in the layer, so a transition may name a state that appears anywhere
  // in the list.
  const auto readTransition = [this, &layer](const Value& item, std::string& itemError) {
    AnimatorTransition transition;
    if (!ReadTransition(item, layer, transition, itemError)) return false;
    layer.transitions.push_back(std::move(transition));
    return true;
  };
  return ReadEach(value, "transitions", false, readTransition, error);
}

bool AnimatorController::ReadState(const Value& value, AnimatorState& state, std::string& error) const {
  if (!value.is_object()) return error = "a state is an object", false;
  std::string clipName;
  if (!detail::CheckKeys(value, {"name", "clip", "speed", "loop"}, error) ||
      !detail::ReadTextMember(value, "name", true, state.name, error) ||
      !detail::ReadTextMember(value, "clip", false, clipName, error) ||
      !detail::ReadPositiveMember(value, "speed", false, state.speed, error)) {
    return false;
  }
  // The reserved name marks a wildcard in a transition's "from", so a state carrying it could not
  // be told apart from the wildcard.
  if (state.name.empty() || state.name == kAnyStateName) {
    return error = "a state needs a name other than \"" + std::string(kAnyStateName) + "\"", false;
  }
  // A missing clip and an empty clip name are treated alike: the state keeps index -1 and plays no
  // clip.
  if (!clipName.empty()) {
    state.clip = FindClip(clipName);
    if (state.clip < 0) return error = "\"clip\" \"" + clipName + "\" names no clip of the controller", false;
    // Taken from the clip first so that the read at the end can override it. A looping clip in a
    // state with "loop": false ends up not looping; without that member it loops.
    state.loop = m_clips[static_cast<size_t>(state.clip)].Loop();
  }
  return detail::ReadBoolMember(value, "loop", false, state.loop, error);
}

bool AnimatorController::ReadTransition(const Value& value, const AnimatorLayer& layer,
                                        AnimatorTransition& transition, std::string& error) const {
  if (!value.is_object()) return error = "a transition is an object", false;
  if (!detail::CheckKeys(value, {"from", "to", "exitTime", "conditions"}, error)) return false;
  std::string from;
  std::string to;
  if (!detail::ReadTextMember(value, "from", true, from, error) ||
      !detail::ReadTextMember(value, "to", true, to, error)) {
    return false;
  }
  // Searches the layer passed in, because FindState looks in m_layers and this layer is not there
  // yet.
  const auto stateIndex = [&layer](const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
      if (layer.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
  };
  // kAnyState and "not found" are both -1, so the number alone can't tell them apart. The check
  // that follows therefore tests the text too: "Any State" passes with -1, while a misspelt name
  // also gives -1 but is refused.
  transition.from = from == kAnyStateName ? AnimatorTransition::kAnyState : stateIndex(from);
  if (from != kAnyStateName && transition.from < 0) return error = "\"from\" \"" + from + "\" names no state", false;
  transition.to = stateIndex(to);
  // "Any State" fails here as a target, since no state can have that name.
  if (transition.to < 0) return error = "\"to\" \"" + to + "\" names no state", false;
  // Presence is recorded separately because 0 is a valid exit time and also the field's initial
  // value.
  transition.hasExitTime = detail::FindMember(value, "exitTime") != nullptr;
  if (!detail::ReadNumberMember(value, "exitTime", false, transition.exitTime, error)) return false;
  // There is no upper limit: 2.5 is meaningful for a looping clip.
  if (transition.exitTime < 0) return error = "\"exitTime\" must not be below 0", false;
  const auto readCondition = [this, &transition](const Value& item, std::string& itemError) {
    AnimatorCondition condition;
    if (!ReadCondition(item, condition, itemError)) return false;
    transition.conditions.push_back(condition);
    return true;
  };
  if (!ReadEach(value, "conditions", false, readCondition, error)) return false;
  // Without either it would fire every frame.
  if (transition.conditions.empty() && !transition.hasExitTime) {
    return error = "a transition needs a condition or an exit time", false;
  }
  return true;
}

bool AnimatorController::ReadCondition(const Value& value, AnimatorCondition& condition, std::string& error) const {
  if (!value.is_object()) return error = "a condition is an object", false;
  if (!detail::CheckKeys(value, {"parameter", "mode", "threshold"}, error)) return false;
  std::string name;
  if (!detail::ReadTextMember(value, "parameter", true, name, error)) return false;
  condition.parameter = FindParameter(name);
  if (condition.parameter < 0) return error = "\"parameter\" \"" + name + "\" names no parameter", false;
  // This reference stays valid because m_parameters no longer changes once layers are being read.
  const AnimatorParameter& parameter = m_parameters[static_cast<size_t>(condition.parameter)];
  // A trigger starts with "set", which makes "mode" optional for it. For other types the text is
  // empty, and that same emptiness makes the member required in the next call.
  std::string mode = parameter.type == AnimatorParameterType::Trigger ? "set" : "";
  if (!detail::ReadTextMember(value, "mode", mode.empty(), mode, error)) return false;
  bool known = false;
  for (const ModeName& entry : kModes) {
    if (mode != entry.name) continue;
    condition.mode = entry.mode;
    known = true;
  }
  // The known flag is needed because condition.mode starts as Set: an unknown word on a trigger
  // would leave that value in place and ModeFits would accept it.
  if (!known || !ModeFits(condition.mode, parameter.type)) {
    return error = "\"mode\" \"" + mode + "\" does not fit the " + AnimatorParameterTypeName(parameter.type) +
                   " parameter \"" + name + "\"",
           false;
  }
  // Comparisons with a number must state their threshold, and each type fills its own field, so
  // int thresholds are not rounded through a float. Bool and trigger conditions need none.
  if (parameter.type == AnimatorParameterType::Float) {
    return detail::ReadNumberMember(value, "threshold", true, condition.threshold, error);
  }
  if (parameter.type == AnimatorParameterType::Int) {
    return detail::ReadIntegerMember(value, "threshold", true, condition.intThreshold, error);
  }
  return true;
}

// Also used while parameters are being read, when it sees only those added so far.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < m_parameters.size(); ++i) {
    if (m_parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A layer index out of range gives -1, the same answer as an unknown name.
int AnimatorController::FindState(size_t layer, std::string_view name) const {
  if (layer >= m_layers.size()) return -1;
  const std::vector<AnimatorState>& states = m_layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer goes into the controller's own clip list, so it is good only while this controller
// lives and is not assigned over.
const AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) const {
  if (state.clip < 0 || static_cast<size_t>(state.clip) >= m_clips.size()) return nullptr;
  return &m_clips[static_cast<size_t>(state.clip)];
}

int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < m_clips.size(); ++i) {
    if (m_clips[i].Name() == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
