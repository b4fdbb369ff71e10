// The animator component: plays an animator controller on its object. It holds the parameter
// values, the current state of each layer and its time. Every frame, layer by layer, it takes at
// most one transition (the first whose conditions hold), advances the state's time, poses the
// transforms from the state's clip; then it calls the operations of the animation events that
// time crossed, in time order, on the components of its object.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class Animator : public Component {
 public:
  AssetRef<TextAsset> controller;  // scene-set: the controller file, relative to the data folder
  float speed = 1;                 // scene-set: playback speed; 0 (or below) holds time and events

  // Plays the given controller instead of the file's (none goes back to the file); parameters
  // return to their defaults and every layer to its default state.
  void SetController(std::shared_ptr<const AnimatorController> playing);
  // The controller being played, or none.
  const AnimatorController* Controller() const { return m_controller.get(); }

  // Parameter access by name. A name the controller lacks (or of another type) changes nothing,
  // reads as 0 or false, and logs one warning per name.
  void SetFloat(std::string_view name, float value);
  // Moves the float toward the value as a critically damped spring that settles in about
  // dampTime seconds, one step of deltaTime per call; the parameter's velocity carries over
  // between calls and a plain SetFloat stops it.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Sets the trigger; it stays set until a transition that tests it fires, which clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(m_layers.size()); }
  // The name of the layer's current state; empty without a controller or such a layer.
  const std::string& GetCurrentStateName(int layer = 0) const;
  bool IsInState(int layer, std::string_view stateName) const;
  // Time in the layer's current state in plays of its clip: 0 on entry, 1 after one play (a
  // state without a clip, or with a clip of length 0, counts one second as one play).
  float GetNormalizedTime(int layer = 0) const;
  // Jumps at once to the start of the state, in the first layer that has one of that name.
  void Play(std::string_view stateName);
  void Play(std::string_view stateName, int layer);

  // One frame of deltaTime scaled seconds: transitions, then time (times speed and the state's
  // speed), the pose, and the events crossed. The world's animation system calls it.
  void Advance(float deltaTime);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    float number = 0;
    int integer = 0;
    bool flag = false;  // bools and triggers
    float velocity = 0;  // of the damped float setting
  };
  struct LayerPlayback {
    int state = 0;
    double time = 0;     // seconds of play in the state, after state speed
    bool fresh = true;   // no time has passed yet: an event at 0 is still ahead
    std::vector<Ref<Transform>> targets;  // one per curve of the state's clip; none skips it
  };
  struct CrossedEvent {
    const AnimationEvent* event = nullptr;
    const AnimationClip* clip = nullptr;
  };

  // Takes up the controller of code or file if it changed.
  void BindController();
  void Restart(std::shared_ptr<const AnimatorController> playing);
  void EnterState(size_t layer, int state);
  bool TryTransition(size_t layer);
  bool TransitionFires(const AnimatorTransition& transition, size_t layer) const;
  bool ConditionHolds(const AnimatorCondition& condition) const;
  void AdvanceLayer(size_t layer, float step, std::vector<CrossedEvent>& crossed);
  void FireEvent(const AnimationEvent& event, const AnimationClip& clip);
  double StateDuration(const AnimatorState& state) const;
  // The parameter's slot, or none with one warning per name.
  ParameterValue* FindValue(std::string_view name, AnimatorParameterType type);
  const ParameterValue* FindValue(std::string_view name, AnimatorParameterType type) const;
  int FindParameter(std::string_view name, AnimatorParameterType type) const;
  // Logs the warning the first time the key comes up.
  void WarnOnce(const std::string& key, const std::string& text) const;

  std::shared_ptr<const AnimatorController> m_controller;      // shared with the cache and other animators
  std::shared_ptr<const AnimatorController> m_codeController;  // set by SetController
  std::string m_boundPath;
  bool m_bound = false;
  std::vector<ParameterValue> m_values;  // by parameter index
  std::vector<LayerPlayback> m_layers;
  mutable std::set<std::string, std::less<>> m_warned;  // log memory only
};

}  // namespace engine
