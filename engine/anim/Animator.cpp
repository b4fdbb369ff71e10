// The animator component: parameters, states and their time, poses and animation events.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Runs the layered state machine that turns parameter values into poses and event calls. Setters
// and Play first take up the current controller through BindController, whose Restart rebuilds the
// parameter slots and layers to match it by index; const readers use whatever is already bound.
// Advance then works in two phases: each layer may change state, gain time and write its pose
// while crossed events are gathered, and only afterwards are those events fired, since the
// operations they call may alter parameters, states or the controller itself.
const std::string& NoName() {
  // GetCurrentStateName returns a reference, so its empty answer needs a string that outlives the
  // call.
  static const std::string empty;
  return empty;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> playing) {
  m_codeController = std::move(playing);
  // Clearing the flag forces a full restart, even when the same controller is given again.
  m_bound = false;
  BindController();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Float)) {
    slot->number = value;
    slot->velocity = 0;
  }
}

// SmoothDamp reads and updates the slot's velocity by reference, which is how the motion carries
// on from one call to the next.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Float)) {
    slot->number = SmoothDamp(slot->number, value, slot->velocity, dampTime, deltaTime);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const ParameterValue* slot = FindValue(name, AnimatorParameterType::Float);
  return slot ? slot->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Int)) slot->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const ParameterValue* slot = FindValue(name, AnimatorParameterType::Int);
  return slot ? slot->integer : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Bool)) slot->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const ParameterValue* slot = FindValue(name, AnimatorParameterType::Bool);
  return slot != nullptr && slot->flag;
}

void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Trigger)) slot->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* slot = FindValue(name, AnimatorParameterType::Trigger)) slot->flag = false;
}

// Bools and triggers share the flag field, but the exact type check in FindParameter keeps GetBool
// from reading a trigger and this from reading a bool.
bool Animator::IsTriggerSet(std::string_view name) const {
  const ParameterValue* slot = FindValue(name, AnimatorParameterType::Trigger);
  return slot != nullptr && slot->flag;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
  if (m_controller == nullptr || layer < 0 || layer >= LayerCount()) return NoName();
  const auto index = static_cast<size_t>(layer);
  return m_controller->Layers()[index].states[static_cast<size_t>(m_layers[index].state)].name;
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
  // The range check matters beyond the lookup: an invalid layer's name reads as empty and would
  // otherwise match an empty stateName.
  return m_controller != nullptr && layer >= 0 && layer < LayerCount() && GetCurrentStateName(layer) == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
  if (m_controller == nullptr || layer < 0 || layer >= LayerCount()) return 0;
  const auto index = static_cast<size_t>(layer);
  const LayerPlayback& playback = m_layers[index];
  const AnimatorState& state = m_controller->Layers()[index].states[static_cast<size_t>(playback.state)];
  // State time is never wrapped, so the result keeps growing past 1: with a clip of 2 seconds, 3
  // seconds of play give 1.5, looping or not.
  return static_cast<float>(playback.time / StateDuration(state));
}

void Animator::Play(std::string_view stateName) {
  BindController();
  for (size_t layer = 0; layer < m_layers.size(); ++layer) {
    const int state = m_controller->FindState(layer, stateName);
    // Entering a state that is already current restarts it from time 0.
    if (state >= 0) return EnterState(layer, state);
  }
  WarnOnce("state " + std::string(stateName), LogText(this) + " has no state \"" + std::string(stateName) + "\"");
}

void Animator::Play(std::string_view stateName, int layer) {
  BindController();
  const int state = m_controller && layer >= 0 ? m_controller->FindState(static_cast<size_t>(layer), stateName) : -1;
  if (state < 0) {
    WarnOnce("state " + std::to_string(layer) + " " + std::string(stateName),
             LogText(this) + " has no state \"" + std::string(stateName) + "\" in layer " + std::to_string(layer));
    return;
  }
  EnterState(static_cast<size_t>(layer), state);
}

void Animator::Advance(float deltaTime) {
  BindController();
  if (m_controller == nullptr) return;
  // An event may change the controller; what was crossed stays alive until it has been called.
  const std::shared_ptr<const AnimatorController> playing = m_controller;
  // Negative factors are clamped to 0, so time never runs backward. A step of 0 still lets
  // transitions fire and the pose be written.
  const float step = std::max(0.0f, deltaTime) * std::max(0.0f, speed);
  std::vector<CrossedEvent> crossed;
  for (size_t layer = 0; layer < m_layers.size(); ++layer) {
    // The transition comes before the time step, so a newly entered state receives this frame's
    // whole step and is the one posed.
    TryTransition(layer);
    AdvanceLayer(layer, step, crossed);
  }
  // Firing waits until all layers are posed, so operations see the finished pose and cannot
  // disturb the loop over m_layers. The list runs layer by layer, and within a layer in time
  // order. An event that enters another state does not drop the entries after it.
  for (const CrossedEvent& entry : crossed) {
    // An event that hides, disables or destroys the animator ends this frame's events.
    if (!IsActiveAndEnabled()) return;
    FireEvent(*entry.event, *entry.clip);
  }
}

void Animator::OnCreate() { BindController(); }

void Animator::OnEnable() {
  // An animator that is still bound keeps its states, times and parameters, so disabling and
  // enabling it resumes rather than restarts.
  BindController();
  GetWorld().Module<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
  // FindModule rather than Module, as there is nothing to leave if the world has no animation
  // system.
  if (AnimationSystem* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(*this);
}

// Cheap enough to head every entry point: it returns at once unless SetController cleared the flag
// or, while no code controller is set, the file path differs from the one last bound.
void Animator::BindController() {
  if (m_bound && (m_codeController != nullptr || controller.path == m_boundPath)) return;
  // Marked as bound before loading, so whatever Load returns, none included, is kept until the
  // path changes or SetController is called.
  m_bound = true;
  m_boundPath = controller.path;
  if (m_codeController != nullptr) return Restart(m_codeController);
  Restart(controller.IsNone() ? nullptr : AnimatorControllerCache::Instance().Load(controller.path));
}

void Animator::Restart(std::shared_ptr<const AnimatorController> playing) {
  m_controller = std::move(playing);
  // Slots and layers are indexed by the controller's own parameter and layer numbers, so they must
  // be rebuilt together with it.
  m_values.clear();
  m_layers.clear();
  if (m_controller == nullptr) return;
  for (const AnimatorParameter& parameter : m_controller->Parameters()) {
    ParameterValue value;
    value.number = parameter.defaultFloat;
    value.integer = parameter.defaultInt;
    // A trigger starts unset whatever its defaultBool holds.
    value.flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
    m_values.push_back(value);
  }
  m_layers.resize(m_controller->Layers().size());
  for (size_t layer = 0; layer < m_layers.size(); ++layer) {
    EnterState(layer, m_controller->Layers()[layer].defaultState);
  }
}

// Paths are resolved here once per entry, not each frame. A child added or renamed later is picked
// up only when the state is entered again.
void Animator::EnterState(size_t layer, int state) {
  LayerPlayback& playback = m_layers[layer];
  playback.state = state;
  playback.time = 0;
  // Makes the first advance include an event at time 0, which the half-open range would otherwise
  // miss.
  playback.fresh = true;
  playback.targets.clear();
  const AnimationClip* clip = m_controller->ClipOf(m_controller->Layers()[layer].states[static_cast<size_t>(state)]);
  if (clip == nullptr) return;
  for (const TransformCurve& curve : clip->Curves()) {
    Object* target = AnimationClip::FindByPath(GetObject(), curve.path);
    if (target == nullptr) {
      WarnOnce("path " + curve.path, LogText(this) + ": clip \"" + clip->Name() + "\" animates \"" + curve.path +
                                         "\", which is not below this object; that curve is skipped");
    }
    // A missing target still takes an entry, because AdvanceLayer pairs targets[i] with
    // Curves()[i].
    playback.targets.emplace_back(target ? &target->GetTransform() : nullptr);
  }
}

bool Animator::TryTransition(size_t layer) {
  const AnimatorLayer& data = m_controller->Layers()[layer];
  const LayerPlayback& playback = m_layers[layer];
  // Transitions from any state go first, then those of the current state, each in data order.
  for (const bool fromAnyState : {true, false}) {
    for (const AnimatorTransition& transition : data.transitions) {
      const bool applies = fromAnyState
                               ? transition.from == AnimatorTransition::kAnyState && transition.to != playback.state
                               : transition.from == playback.state;
      if (!applies || !TransitionFires(transition, layer)) continue;
      for (const AnimatorCondition& condition : transition.conditions) {
        // Triggers are cleared only once the whole transition fires, so a failed condition beside
        // them leaves them set. Layers run in order, so a trigger used up here already reads as
        // unset for later layers in the same frame.
        if (condition.mode == ConditionMode::Set) m_values[static_cast<size_t>(condition.parameter)].flag = false;
      }
      EnterState(layer, transition.to);
      return true;
    }
  }
  return false;
}

bool Animator::TransitionFires(const AnimatorTransition& transition, size_t layer) const {
  if (transition.hasExitTime) {
    const LayerPlayback& playback = m_layers[layer];
    const AnimatorState& state = m_controller->Layers()[layer].states[static_cast<size_t>(playback.state)];
    // Compares the time reached by the previous advance, in plays of the clip. With a 2 second
    // clip and exitTime 0.75 the transition waits for 1.5 seconds; as time is not wrapped, an
    // exitTime of 2.5 waits for two and a half loops.
    if (playback.time / StateDuration(state) < transition.exitTime) return false;
  }
  // All conditions must hold; with none, the exit time alone decides.
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!ConditionHolds(condition)) return false;
  }
  return true;
}

bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
  const ParameterValue& value = m_values[static_cast<size_t>(condition.parameter)];
  const AnimatorParameterType type = m_controller->Parameters()[static_cast<size_t>(condition.parameter)].type;
  const bool isInt = type == AnimatorParameterType::Int;
  switch (condition.mode) {
    case ConditionMode::Greater:
      // Both comparisons are strict: a value equal to the threshold is neither Greater nor Less.
      // Ints use their own threshold and so are not compared as floats.
      return isInt ? value.integer > condition.intThreshold : value.number > condition.threshold;
    case ConditionMode::Less:
      return isInt ? value.integer < condition.intThreshold : value.number < condition.threshold;
    case ConditionMode::Equals: return value.integer == condition.intThreshold;
    case ConditionMode::NotEquals: return value.integer != condition.intThreshold;
    case ConditionMode::True:
    case ConditionMode::Set: return value.flag;
    case ConditionMode::False: return !value.flag;
  }
  return false;
}

void Animator::AdvanceLayer(size_t layer, float step, std::vector<CrossedEvent>& crossed) {
  LayerPlayback& playback = m_layers[layer];
  const AnimatorState& state = m_controller->Layers()[layer].states[static_cast<size_t>(playback.state)];
  const AnimationClip* clip = m_controller->ClipOf(state);
  const double stepInState = static_cast<double>(step) * state.speed;
  // A speed set from code may be endless; such a step holds the state where it is.
  if (stepInState > 0 && std::isfinite(playback.time + stepInState)) {
    const double from = playback.time;
    playback.time += stepInState;
    if (clip != nullptr) {
      std::vector<const AnimationEvent*> events;
      // The unwrapped times let the clip see a loop's seam. In a looping clip of 1 second, going
      // from 0.9 to 1.1 crosses an event at 0.95 and then one at 0.05 of the next loop, while the
      // pose below is taken at 0.1.
      clip->CollectCrossedEvents(from, playback.time, playback.fresh, state.loop, events);
      for (const AnimationEvent* event : events) crossed.push_back({event, clip});
    }
    // Cleared only when time has moved, so a state held since entry still has its event at 0
    // ahead.
    playback.fresh = false;
  }
  if (clip == nullptr) return;
  const float clipTime = clip->ClipTime(playback.time, state.loop);
  // The pose is written even when time is held, so changes made elsewhere to a curve's values are
  // overwritten each frame. Layers write in order, and where two drive the same value the later
  // one wins.
  for (size_t i = 0; i < playback.targets.size(); ++i) {
    if (Transform* target = playback.targets[i].Get()) clip->Curves()[i].Apply(clipTime, *target);
  }
}

void Animator::FireEvent(const AnimationEvent& event, const AnimationClip& clip) {
  bool received = false;
  // By index: an operation may add components to the object.
  const auto& components = GetObject().Components();
  // Each component that has the operation is called, not just the first.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& receiver = *components[i];
    if (receiver.IsDestroyed()) continue;
    const OperationInfo* operation = receiver.GetTypeInfo().FindOperation(event.operation);
    if (operation == nullptr) continue;
    // Set before the argument is converted, so a mismatch logs its own warning and not also the
    // one for a missing operation.
    received = true;
    Argument converted;
    if (!ConvertArgument(event.argument, operation->argument, converted)) {
      WarnOnce("argument " + event.operation, "Animation event " + event.operation + " of clip \"" + clip.Name() +
                                                  "\" skipped: " + LogText(&receiver) + "." + event.operation +
                                                  " takes " + ArgumentKindName(operation->argument) +
                                                  ", not the argument given");
      continue;
    }
    operation->call(receiver, converted);
  }
  if (!received) {
    WarnOnce("event " + event.operation, "Animation event " + event.operation + " of clip \"" + clip.Name() +
                                             "\" found no component with that operation on " +
                                             LogText(&GetObject()));
  }
}

double Animator::StateDuration(const AnimatorState& state) const {
  const AnimationClip* clip = m_controller->ClipOf(state);
  // The result is above 0 in every case, which GetNormalizedTime and TransitionFires rely on when
  // dividing by it.
  return clip != nullptr && clip->Length() > 0 ? clip->Length() : 1.0;
}

Animator::ParameterValue* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
  BindController();
  const int index = FindParameter(name, type);
  return index < 0 ? nullptr : &m_values[static_cast<size_t>(index)];
}

// Being const, this cannot bind: after a change of the file path it reads the old controller's
// values until a setter, Play or Advance binds the new one.
const Animator::ParameterValue* Animator::FindValue(std::string_view name, AnimatorParameterType type) const {
  const int index = FindParameter(name, type);
  return index < 0 ? nullptr : &m_values[static_cast<size_t>(index)];
}

int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
  const int index = m_controller ? m_controller->FindParameter(name) : -1;
  if (index >= 0 && m_controller->Parameters()[static_cast<size_t>(index)].type == type) return index;
  // The key leaves out the type, so asking for the same name as a float and then as a bool logs
  // once.
  WarnOnce("parameter " + std::string(name),
           LogText(this) + " has no " + AnimatorParameterTypeName(type) + " parameter \"" + std::string(name) + "\"" +
               (m_controller ? "" : " (it plays no controller)"));
  return -1;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  // The insert reports whether the key is new. Restart does not clear the set, so a warning stays
  // silenced across controller changes.
  if (m_warned.insert(key).second) Log::Warning(text);
}

}  // namespace engine
