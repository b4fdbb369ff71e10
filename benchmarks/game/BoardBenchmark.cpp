// A whole scripted level on the board fixture: set-up, the reveal, twenty moves with the guard's
// turns and its take-down, and the win on the goal node.
#include <benchmark/benchmark.h>

#include <array>

#include "tests/fixtures/BoardLevel.h"

namespace {

// Twenty steps from N01 to N32, taking the guard on N22 down on the way.
constexpr std::array<const char*, 20> kScript = {"Up",    "Down", "Up",   "Down",  "Up",    "Up",    "Right",
                                                 "Down",  "Down", "Left", "Right", "Up",    "Right", "Down",
                                                 "Right", "Left", "Up",   "Up",    "Right", "Down"};

void BM_ScriptedBoardRun(benchmark::State& state) {
  for (auto _ : state) {
    fixtures::BoardLevel level({.goal = "N32"});
    level.Start();
    for (const char* direction : kScript) {
      if (!level.Play(direction)) state.SkipWithError("a scripted step was refused");
    }
    level.Host().RunFrames(2);
    if (level.Board().statsIsLvlCompete != 1 || level.Board().moveCounts != 20) {
      state.SkipWithError("the scripted run did not win in twenty moves");
    }
    benchmark::DoNotOptimize(level.Board().moveCounts);
  }
}
BENCHMARK(BM_ScriptedBoardRun)->Unit(benchmark::kMillisecond);

}  // namespace
