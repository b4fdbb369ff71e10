// Fuzz target: any bytes as an animator controller file. The reader must refuse with a message or
// give a controller whose every index, length and speed can be played; playing it, at a normal and
// at a huge speed, must raise no more than a frame's bound of events and never stall.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

constexpr std::size_t kMaxEventsPerFrame = 1000;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

// What the reader promises of a controller it accepted.
void CheckController(const engine::AnimatorController& controller) {
  Check(!controller.Layers().empty());
  for (const engine::AnimationClip& clip : controller.Clips()) {
    Check(std::isfinite(clip.Length()) && clip.Length() >= 0);
    for (const engine::AnimationEvent& event : clip.Events())
      Check(event.time >= 0 && event.time <= clip.Length());
  }
  for (const engine::AnimatorLayer& layer : controller.Layers()) {
    Check(!layer.states.empty() && IsIndex(layer.defaultState, layer.states.size()));
    for (const engine::AnimatorState& state : layer.states) {
      Check(state.speed > 0 && std::isfinite(state.speed));
      Check(state.clip == -1 || IsIndex(state.clip, controller.Clips().size()));
    }
    for (const engine::AnimatorTransition& transition : layer.transitions) {
      Check(transition.from == engine::AnimatorTransition::kAnyState ||
            IsIndex(transition.from, layer.states.size()));
      Check(IsIndex(transition.to, layer.states.size()));
      for (const engine::AnimatorCondition& condition : transition.conditions) {
        Check(IsIndex(condition.parameter, controller.Parameters().size()));
      }
    }
  }
}

// Stretches of play that cross countless loops of a short clip stay within the bound.
void CheckEventBound(const engine::AnimatorController& controller) {
  const double stretches[][2] = {{0, 1.0 / 60}, {0, 1e30}, {800, 800 + 1.0 / 60}, {1e15, 1e15 + 1}};
  for (const engine::AnimationClip& clip : controller.Clips()) {
    for (const auto& stretch : stretches) {
      std::vector<const engine::AnimationEvent*> events;
      clip.CollectCrossedEvents(stretch[0], stretch[1], true, true, events);
      Check(events.size() <= kMaxEventsPerFrame);
    }
  }
}

engine::World& FuzzWorld() {
  static engine::World* world = [] {
    engine::RegisterAnimTypes(engine::TypeRegistry::Instance());
    return new engine::World();  // lives for the whole run
  }();
  return *world;
}

// A few frames at the given speed with every trigger set and every bool on: transitions, poses and
// events all run.
void Play(const std::shared_ptr<const engine::AnimatorController>& controller, float speed) {
  engine::World& world = FuzzWorld();
  engine::Object& object = world.CreateObject("Fuzzed");
  engine::Animator& animator = *object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  animator.speed = speed;
  for (int frame = 0; frame < 4; ++frame) {
    for (const engine::AnimatorParameter& parameter : controller->Parameters()) {
      if (parameter.type == engine::AnimatorParameterType::Trigger) animator.SetTrigger(parameter.name);
      if (parameter.type == engine::AnimatorParameterType::Bool)
        animator.SetBool(parameter.name, frame % 2 == 0);
      if (parameter.type == engine::AnimatorParameterType::Float)
        animator.SetFloat(parameter.name, 1e30f * frame);
      if (parameter.type == engine::AnimatorParameterType::Int)
        animator.SetInteger(parameter.name, frame - 1);
    }
    world.Step(1.0f / 60.0f);
  }
  world.Destroy(object);
  world.Step(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetCapture(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto controller = std::make_shared<engine::AnimatorController>();
  std::string error;
  if (!engine::AnimatorController::Parse(text, *controller, error)) {
    Check(!error.empty() && controller->Layers().empty());
    return 0;
  }
  CheckController(*controller);
  CheckEventBound(*controller);
  Play(controller, 1);
  Play(controller, 3e38f);
  return 0;
}
