// The solver on every shipped level: parsing is done once, each iteration solves them all for
// the briefcases their tasks ask for, as the level tests and the compiler do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"

namespace {

std::vector<levelc::LevelSource> ShippedLevels() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(SIDESTEP_LEVEL_SOURCES)) {
    if (entry.path().extension() == ".level") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<levelc::LevelSource> levels;
  for (const std::filesystem::path& path : paths) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = levelc::LevelParser::Parse(text.str(), path.stem().string());
    if (const auto* level = std::get_if<levelc::LevelSource>(&parsed)) levels.push_back(*level);
  }
  return levels;
}

void SolveShippedLevels(benchmark::State& state) {
  const std::vector<levelc::LevelSource> levels = ShippedLevels();
  if (levels.empty()) state.SkipWithError("no level sources found");
  size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (const levelc::LevelSource& level : levels) {
      solver::SolveOptions options;
      options.cases = solver::LevelSolver::CasesAskedFor(level);
      const solver::SolveResult result = solver::LevelSolver::Solve(level, options);
      if (!result.won) state.SkipWithError(("no win for " + level.key).c_str());
      states += result.states;
      benchmark::DoNotOptimize(result.moves.data());
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(SolveShippedLevels)->Unit(benchmark::kMillisecond);

// A level larger than any shipped one: a 7 by 7 board with five enemies of different kinds, a
// camera, a key door round the goal, a timer and three briefcases to take, for how the search
// grows with the board and the cast.
constexpr const char* kLargeLevel =
    "board\n"
    "  o-o-o-o-o-o-g\n"
    "  | | | # | | |\n"
    "  o-o-o-o-o-o-o\n"
    "  | # | | | # |\n"
    "  b-o-o-o-o-o-o\n"
    "  | | |   | | |\n"
    "  o-o-o . o-o-d\n"
    "  | | |   | | |\n"
    "  o-o-o-o-o-o-o\n"
    "  | # | | | # |\n"
    "  o-o-o-o-t-o-k\n"
    "  | | | # | | |\n"
    "  a-o-o-o-o-o-e\n"
    "end\n"
    "agent a up\n"
    "goal g\n"
    "enemy 3,4 Patrol right\n"
    "enemy 1,2 Spinner up\n"
    "enemy 5,5 LeftPatrol left\n"
    "enemy 2,1 NewSpinner360 up\n"
    "enemy 2,5 Stationary down sees=back\n"
    "key k 1\n"
    "door g 5,6 1\n"
    "door g 6,5 1\n"
    "timer t\n"
    "briefcase b\n"
    "briefcase d\n"
    "briefcase e\n"
    "camera 3,3 3,2 4,3 3,4\n";

void SolveLargeLevel(benchmark::State& state) {
  const auto parsed = levelc::LevelParser::Parse(kLargeLevel, "large");
  const auto* level = std::get_if<levelc::LevelSource>(&parsed);
  if (level == nullptr) {
    state.SkipWithError(std::get<levelc::LevelError>(parsed).message.c_str());
    return;
  }
  solver::SolveOptions options;
  options.cases = 3;
  size_t states = 0;
  for (auto _ : state) {
    const solver::SolveResult result = solver::LevelSolver::Solve(*level, options);
    if (!result.won) state.SkipWithError(result.reason.c_str());
    states = result.states;
    benchmark::DoNotOptimize(result.moves.data());
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(SolveLargeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
