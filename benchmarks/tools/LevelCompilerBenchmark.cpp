// The level compiler on a shipped level: reading the source and writing its scene, as the build
// and the players' reload on edit do.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/levelc/LevelCompiler.h"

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
  for (auto _ : state) {
    levelc::CompileResult result = levelc::LevelCompiler::Compile(source, "1_3.level");
    benchmark::DoNotOptimize(result.scene.data());
    if (result.scene.empty()) state.SkipWithError("the level did not compile");
  }
}
BENCHMARK(CompileLevel);

}  // namespace
