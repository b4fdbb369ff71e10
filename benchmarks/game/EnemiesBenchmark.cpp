// One enemies' turn of twelve enemies of every movement type on a 7 x 7 board, simulated frame by
// frame from the first look to the last enemy's end of turn.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/fixtures/EnemyBoard.h"

namespace {

using fixtures::EnemyBoardBuilder;
using game::MovementType;

// Seven node rows alternate with six link rows. Neighbouring nodes lie 2 units apart, so the
// coordinates the enemies are placed at below are even numbers from 0 to 12.
const std::vector<std::string> kGrid = {"o-o-o-o-o-o-o", "| | | | | | |", "o-o-o-o-o-o-o", "| | | | | | |",
                                        "o-o-o-o-o-o-o", "| | | | | | |", "o-o-o-o-o-o-o", "| | | | | | |",
                                        "o-o-o-o-o-o-o", "| | | | | | |", "o-o-o-o-o-o-o", "| | | | | | |",
                                        "A-o-o-o-o-o-o"};

void AddTwelveEnemies(EnemyBoardBuilder& build) {
  build.AddEnemy("Patrol1", 2, 0, 0, MovementType::Patrol);
  build.AddEnemy("Patrol2", 6, 12, 180, MovementType::Patrol);
  build.AddEnemy("Patrol3", 0, 6, 90, MovementType::Patrol);
  build.AddEnemy("Loop1", 4, 4, 0, MovementType::RightPatrol);
  build.AddEnemy("Loop2", 8, 8, 0, MovementType::LeftPatrol);
  // The two guards name no movement type and so take the default of AddEnemy.
  build.AddEnemy("Guard1", 12, 0, 270);
  build.AddEnemy("Guard2", 12, 12, 180);
  build.AddEnemy("Interceptor1", 10, 2, 0, MovementType::Interceptor);
  build.AddEnemy("Interceptor2", 2, 10, 90, MovementType::Interceptor);
  const float spinners[3][2] = {{6, 6}, {10, 10}, {2, 4}};
  for (int i = 0; i < 3; ++i) {
    const float x = spinners[i][0];
    const float z = spinners[i][1];
    fixtures::EnemyParts spinner =
        build.AddEnemy("Spinner" + std::to_string(i), x, z, 0,
                       i == 0 ? MovementType::NewSpinner360 : MovementType::NewSpinner);
    spinner.sensor->isNewSpinner = true;
    spinner.mover->RotationSpeed = 60;
    // The first spinner, of type NewSpinner360, gets 4 here and the two NewSpinner ones get 3.
    spinner.mover->maxCondtion = i == 0 ? 4 : 3;
    // The four neighbours are looked up one node spacing away. The spinner at (2, 4) gets front
    // (2, 6), right (4, 4), back (2, 2) and left (0, 4). All three spinners stand off the edge
    // rows, so each of these positions lies within 0 to 12.
    spinner.mover->nodeFront = build.Node(x, z + 2);
    spinner.mover->nodeRight = build.Node(x + 2, z);
    spinner.mover->nodeBack = build.Node(x, z - 2);
    spinner.mover->nodeLeft = build.Node(x - 2, z);
  }
}

void BM_TwelveEnemiesTurn(benchmark::State& state) {
  // The board is built once, outside the timed loop, so an iteration starts from whatever state
  // the turn before it left.
  fixtures::EnemyBoard level(kGrid, AddTwelveEnemies);
  level.Start();
  level.Board().moveCounts = 1;
  // The agent waits off the board, so no enemy ends the level and every turn runs to its end.
  level.PlaceAgent(-100, -100);
  const std::vector<game::EnemyManager*> enemies = level.World().FindComponents<game::EnemyManager>();
  if (enemies.size() != 12) state.SkipWithError("the board does not hold twelve enemies");
  int frames = 0;
  for (auto _ : state) {
    for (game::EnemyManager* enemy : enemies) {
      // The flag has to be cleared before the turn starts. Left set from the previous iteration,
      // it would let the wait below end on its first check.
      enemy->IsTurnComplete(false);
      enemy->PlayTurn();
    }
    const bool ended = level.RunUntil([&] {
      // The count goes up once per check of this condition and runs on over all iterations.
      // kAvgIterations then divides it: 360 checks in 3 iterations are reported as 120 per turn.
      ++frames;
      for (const game::EnemyManager* enemy : enemies) {
        if (!enemy->IsTurnComplete()) return false;
      }
      return true;
    });
    if (!ended) state.SkipWithError("the enemies' turn did not end");
  }
  state.counters["frames/turn"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwelveEnemiesTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
