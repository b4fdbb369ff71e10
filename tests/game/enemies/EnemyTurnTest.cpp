// A whole enemies' turn: the agent moves, then every enemy takes its turn in the same frames,
// and the turn returns to the agent only when the last of them has finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/EnemyBoard.h"

namespace {

using engine::Vector3;
using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

// The agent starts at (0, 0) and steps up; the enemies stand apart along the right-hand side.
const std::vector<std::string> kYard = {"o-o-o-o-o", "| | | | |", "o-o-o-o-o", "| | | | |",
                                        "o-o-o-o-o", "| | | | |", "A-o-o-o-o"};

TEST(EnemyTurnTest, EveryEnemyTakesItsTurnSideBySideAndTheLastToFinishHandsTheTurnBack) {
  EnemyBoard level(kYard, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Patrol", 4, 0, 0, MovementType::Patrol);
    fixtures::EnemyParts spinner = build.AddEnemy("Spinner", 6, 2, 0, MovementType::NewSpinner);
    spinner.sensor->isNewSpinner = true;
    spinner.mover->nodeFront = build.Node(6, 4);
    spinner.mover->nodeLeft = build.Node(4, 2);
    spinner.mover->nodeRight = build.Node(8, 2);
    spinner.mover->RotationSpeed = 60;
    build.AddEnemy("Interceptor", 8, 6, 180, MovementType::Interceptor);
    build.AddEnemy("Guard", 2, 6, 90).mover->standTime = 2.5f;
  });
  level.Start();
  const std::vector<std::string> names = {"Patrol", "Spinner", "Interceptor", "Guard"};
  std::map<std::string, uint64_t> finished;
  for (const std::string& name : names) {
    fixtures::EnemyParts enemy = level.Enemy(name);
    enemy.mover->finishMovementEvent.AddListener([&finished, &level, name](const engine::Argument&) {
      finished[name] = level.World().GetTime().FrameCount();
    });
  }
  uint64_t agentArrived = 0;
  level.Agent().finishMovementEvent.AddListener(
      [&](const engine::Argument&) { agentArrived = level.World().GetTime().FrameCount(); });

  level.World().FindComponent<engine::SwipeGesture>()->swiped.Invoke(engine::Argument(std::string("Up")));
  ASSERT_TRUE(level.RunUntil([&] { return agentArrived != 0; }));
  EXPECT_EQ(level.GameManager().CurrentTurn(), game::Turn::Enemy);
  // Every enemy looks in the agent's arrival frame and starts its move in the next one.
  EXPECT_FALSE(level.Enemy("Patrol").mover->isMoving);
  EXPECT_EQ(level.Enemy("Spinner").mover->spinCondtion, 0);
  level.Host().RunFrames(1);
  EXPECT_TRUE(level.Enemy("Patrol").mover->isMoving);
  EXPECT_EQ(level.Enemy("Spinner").mover->spinCondtion, 1);
  EXPECT_NE(level.Enemy("Interceptor").mover->playerNodeHere.Get(), nullptr);
  // An unalerted interceptor with its way ahead open ends its turn as soon as it has looked.
  EXPECT_EQ(finished.count("Interceptor"), 1u);
  EXPECT_EQ(finished.size(), 1u);
  ASSERT_TRUE(level.RunUntil([&] { return level.GameManager().CurrentTurn() == game::Turn::Player; }));
  const uint64_t handedBack = level.World().GetTime().FrameCount();

  ASSERT_EQ(finished.size(), names.size());
  uint64_t last = 0;
  for (const auto& [name, frame] : finished) last = std::max(last, frame);
  EXPECT_EQ(finished["Guard"], last) << "the guard's long stand ends last";
  EXPECT_LT(finished["Spinner"], finished["Guard"]);
  EXPECT_LT(finished["Patrol"], finished["Guard"]);
  // The turns overlap: each of the others ended well before the guard's 2.5 s stand was over.
  EXPECT_LT(finished["Spinner"], agentArrived + 90);
  EXPECT_LT(finished["Patrol"], agentArrived + 150);
  EXPECT_GE(handedBack, last);
  EXPECT_LE(handedBack, last + 1);
  // What each did with its turn.
  EXPECT_EQ(level.Enemy("Patrol").mover->GetTransform().Position(), (Vector3{4, 0, 2}));
  EXPECT_EQ(level.Enemy("Spinner").mover->catchNode.Get(), level.NodeAt(8, 2));
  EXPECT_EQ(level.Enemy("Interceptor").mover->GetTransform().Position(), (Vector3{8, 0, 6}));
  EXPECT_EQ(level.Enemy("Guard").mover->GetTransform().Position(), (Vector3{2, 0, 6}));
  EXPECT_EQ(level.Agent().GetTransform().Position(), (Vector3{0, 0, 2}));
}

}  // namespace
