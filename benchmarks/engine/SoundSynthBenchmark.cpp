// Cost of making the game's sounds at start-up: the whole bank into a clip store, as every host
// does before its first frame, and one three-layer effect with its low-pass on its own.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/SoundSynth.h"
#include "game/board/GameSounds.h"

namespace {

void MakeTheWholeBank(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClips clips;
    game::GameSounds::Install(clips);
    benchmark::DoNotOptimize(clips);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(game::GameSounds::Recipes().size()));
}
BENCHMARK(MakeTheWholeBank)->Unit(benchmark::kMillisecond);

void MakeADoorClosing(benchmark::State& state) {
  const engine::SoundRecipe* recipe = nullptr;
  for (const engine::SoundRecipe& each : game::GameSounds::Recipes()) {
    if (each.name == "sounds/door-close") recipe = &each;
  }
  if (recipe == nullptr) return state.SkipWithError("the bank has no door closing");
  for (auto _ : state) benchmark::DoNotOptimize(engine::SoundSynth::Render(*recipe));
}
BENCHMARK(MakeADoorClosing)->Unit(benchmark::kMicrosecond);

}  // namespace
