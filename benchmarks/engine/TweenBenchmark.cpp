// Cost of advancing twenty running eased rotation tweens by one frame, as a level full of
// spinners, cameras and turning pieces asks of the tween system every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 20;
constexpr float kFrame = 1.0f / 60.0f;

void AdvanceTwentyEasedTurns(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kTweens; ++i) {
    engine::Object& object = world.CreateObject("Turner" + std::to_string(i));
    // Ping-pong keeps every tween running however long the benchmark takes.
    engine::RotateTo(object, {20.0f, 90.0f + i, 0.0f}, 1.0f + 0.1f * i,
                     {.ease = engine::EaseType::InOutSine, .loop = engine::LoopType::PingPong});
  }
  world.Step(kFrame);  // tweens started before a frame first advance in the next one
  engine::TweenSystem& tweens = world.Module<engine::TweenSystem>();
  for (auto _ : state) tweens.Advance(kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(AdvanceTwentyEasedTurns);

}  // namespace
