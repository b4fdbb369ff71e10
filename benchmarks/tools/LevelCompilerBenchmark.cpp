// The level compiler on a shipped level (with the solver's proof filling its hint and budget, as
// the build compiles it), and on boards from a thousand nodes to the largest it
// takes: reading the source and writing its scene, as the build and the reload on edit do. The
// time per node stays flat as boards grow; a 200 x 200 board compiles well under a second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/levelc/GridLevel.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/solver/SolvedAids.h"

namespace {

std::string ReadSource(const std::string& key) {
  std::ifstream in(std::string(SIDESTEP_LEVEL_SOURCES) + "/" + key + ".level");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// 1_3: fifteen nodes, a crate, a guard, two briefcases and two tasks.
void CompileLevel(benchmark::State& state) {
  const std::string source = ReadSource("1_3");
  const solver::SolvedAids aids;
  for (auto _ : state) {
    levelc::CompileResult result = levelc::LevelCompiler::Compile(source, "1_3.level", &aids);
    benchmark::DoNotOptimize(result.scene.data());
    if (result.scene.empty()) state.SkipWithError("the level did not compile");
  }
}
BENCHMARK(CompileLevel);

// A full grid of columns x rows nodes with crates and guards; nodes in the counters.
void CompileBoard(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  const std::string source = levelctest::GridLevelSource(columns, rows);
  for (auto _ : state) {
    levelc::CompileResult result = levelc::LevelCompiler::Compile(source, "9_9.level");
    benchmark::DoNotOptimize(result.scene.data());
    if (result.scene.empty()) state.SkipWithError("the board did not compile");
  }
  const int64_t nodes = static_cast<int64_t>(columns) * rows;
  state.SetComplexityN(nodes);
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["per_node"] =
      benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 1 000, 10 000, 40 000 and 64 000 nodes.
BENCHMARK(CompileBoard)
    ->Args({40, 25})
    ->Args({100, 100})
    ->Args({200, 200})
    ->Args({256, 250})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
