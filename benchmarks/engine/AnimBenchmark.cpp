// Cost of one frame of an animator whose looping clip is far shorter than a frame (or played far
// faster): the frame raises its bound of events and no more, however many loops it spans, beside
// an ordinary one-second clip for scale. Run under /usr/bin/time -v, the peak memory stays flat.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Receives the clip's events.
class Counter : public engine::Component {
 public:
  void Tick() { ++ticks; }
  long long ticks = 0;
};

std::shared_ptr<const engine::AnimatorController> Looping(const char* length, const char* speed) {
  auto controller = std::make_shared<engine::AnimatorController>();
  std::string error;
  engine::AnimatorController::Parse(std::string(R"({"clips": {"Loop": {"loop": true, "length": )") + length +
                                        R"(, "events": [{"time": 0, "operation": "Tick"}]}},
        "layers": [{"states": [{"name": "Loop", "clip": "Loop", "speed": )" + speed + "}]}]}",
                                    *controller, error);
  return controller;
}

// args: 0 an ordinary one-second loop, 1 a loop of 1e-30 s, 2 a one-second loop at speed 1e30.
void AnimatorFrameOfALoopingClip(benchmark::State& state) {
  static const bool registered = [] {
    engine::RegisterAnimTypes(engine::TypeRegistry::Instance());
    engine::TypeRegistry::Instance().Register<Counter>("Counter").Operation("Tick", &Counter::Tick);
    return true;
  }();
  benchmark::DoNotOptimize(registered);
  const char* lengths[] = {"1", "1e-30", "1"};
  const char* speeds[] = {"1", "1", "1e30"};
  engine::Log::SetCapture(false);
  engine::World world;
  engine::Object& piece = world.CreateObject("Piece");
  const Counter& counter = *piece.AddComponent<Counter>();
  engine::Animator& animator = *piece.AddComponent<engine::Animator>();
  animator.SetController(Looping(lengths[state.range(0)], speeds[state.range(0)]));
  for (auto _ : state) world.Step(kFrame);
  state.counters["events/frame"] =
      benchmark::Counter(static_cast<double>(counter.ticks) / static_cast<double>(state.iterations()));
  engine::Log::SetCapture(true);
}
BENCHMARK(AnimatorFrameOfALoopingClip)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
