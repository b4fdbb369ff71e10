// How the board's costs grow with its size: a square board of 49, 784 and 3 136 nodes loaded to its
// first frame and revealed to its last link, and one enemies' turn of 12 to 768 guards and patrols
// on the largest of them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/EnemyBoard.h"

namespace {

using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

// A fully linked square board of side × side nodes, the agent on the bottom-left one.
std::vector<std::string> SquareBoard(int side) {
  std::string nodes;
  std::string links;
  for (int column = 0; column < side; ++column) {
    nodes += column == 0 ? "o" : "-o";
    links += column == 0 ? "|" : " |";
  }
  std::vector<std::string> drawing;
  for (int row = 0; row < side; ++row) {
    if (row > 0) drawing.push_back(links);
    drawing.push_back(nodes);
  }
  drawing.back()[0] = 'A';
  return drawing;
}

void BM_BoardFirstFrame(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<std::string> drawing = SquareBoard(side);
  for (auto _ : state) {
    EnemyBoard level(drawing, nullptr);
    level.Host().RunFrames(1);
    benchmark::DoNotOptimize(level.Board().AllNodes().size());
  }
  state.counters["nodes"] = side * side;
}
BENCHMARK(BM_BoardFirstFrame)->Arg(7)->Arg(28)->Arg(56)->Unit(benchmark::kMillisecond);

// The level started and its reveal carried from the agent's corner to the far one, a step a frame:
// every link bar placed between two obstacle rays and every node's growth started. Each bar used
// to send the next ray through a rebuild of the world's whole component order, and each growth
// through every tween running. Every frame still passes over every piece and the reveal takes a
// frame per step across the board, so the work is nodes x frames: its time per node and frame
// stays flat as the board grows.
void BM_BoardReveal(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<std::string> drawing = SquareBoard(side);
  const size_t links = static_cast<size_t>(2 * side * (side - 1));
  const int frames = 2 * side + 2;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<EnemyBoard>(drawing, nullptr);
    level->Host().RunFrames(1);
    state.ResumeTiming();
    level->GameManager().PlayLevel();
    level->Host().RunFrames(static_cast<uint64_t>(frames));
    size_t linked = 0;
    for (const auto& node : level->Board().AllNodes()) linked += node->LinkedNodes().size();
    if (linked != 2 * links) state.SkipWithError("the reveal did not link the whole board");
    // The board's teardown is not the reveal's.
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(static_cast<int64_t>(side) * side * frames);
  state.counters["nodes"] = side * side;
  state.counters["frames"] = frames;
  const double nodeFrames =
      static_cast<double>(side * side) * frames * static_cast<double>(state.iterations());
  state.counters["per_node_frame"] =
      benchmark::Counter(nodeFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardReveal)->Arg(7)->Arg(28)->Arg(56)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Enemies on every other column of each row from the top, alternating guards and patrols, all far
// from the agent's corner so none ends the level.
void AddEnemies(EnemyBoardBuilder& build, int side, int count) {
  int placed = 0;
  for (int row = side - 1; row >= 2 && placed < count; --row) {
    for (int column = 1; column < side && placed < count; column += 2, ++placed) {
      const float x = static_cast<float>(column * 2);
      const float z = static_cast<float>(row * 2);
      const MovementType type = placed % 2 == 0 ? MovementType::Stationary : MovementType::Patrol;
      build.AddEnemy("Enemy" + std::to_string(placed), x, z, 180, type);
    }
  }
}

void BM_EnemiesTurnAtScale(benchmark::State& state) {
  constexpr int kSide = 56;
  const int count = static_cast<int>(state.range(0));
  EnemyBoard level(SquareBoard(kSide), [count](EnemyBoardBuilder& build) { AddEnemies(build, kSide, count); });
  level.Start();
  // The reveal walks one step a frame from the agent's corner: let it link the far corner first.
  level.Host().RunFrames(2 * kSide);
  level.Board().moveCounts = 1;
  level.PlaceAgent(-100, -100);
  const std::vector<game::EnemyManager*> enemies = level.World().FindComponents<game::EnemyManager>();
  if (static_cast<int>(enemies.size()) != count) state.SkipWithError("the board does not hold every enemy");
  for (auto _ : state) {
    for (game::EnemyManager* enemy : enemies) {
      enemy->IsTurnComplete(false);
      enemy->PlayTurn();
    }
    const bool ended = level.RunUntil([&] {
      for (const game::EnemyManager* enemy : enemies) {
        if (!enemy->IsTurnComplete()) return false;
      }
      return true;
    });
    if (!ended) state.SkipWithError("the enemies' turn did not end");
  }
  state.counters["enemies"] = count;
}
BENCHMARK(BM_EnemiesTurnAtScale)->Arg(12)->Arg(48)->Arg(192)->Arg(768)->Unit(benchmark::kMillisecond);

}  // namespace
