// How the board's costs grow with its size: a square board of 49, 784 and 3 136 nodes loaded to its
// first frame, and one enemies' turn of 12 to 768 guards and patrols on the largest of them.
#include <benchmark/benchmark.h>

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
