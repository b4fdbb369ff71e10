// The interceptor: spotting the agent two nodes ahead, following its trail a step behind, and
// its side log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/EnemyBoard.h"

namespace {

using engine::Vector3;
using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

int CountLines(std::string_view text) {
  int count = 0;
  for (const std::string& line : engine::Log::Texts()) count += line == text ? 1 : 0;
  return count;
}

// Three columns, four rows; the interceptor starts at (2, 0) facing +z, next to the origin node.
const std::vector<std::string> kField = {"o-o-o", "| | |", "o-o-o", "| | |", "o-o-o", "| | |", "o-o-A"};

EnemyBoard::Customize AddInterceptor(float x = 2, float z = 0) {
  return
      [x, z](EnemyBoardBuilder& build) { build.AddEnemy("Interceptor", x, z, 0, MovementType::Interceptor); };
}

TEST(InterceptorTest, ItSpotsTheAgentTwoNodesAheadAndChasesFromItsNextTurn) {
  EnemyBoard level(kField, AddInterceptor());
  level.Start();
  game::EnemyMover& interceptor = *level.Enemy("Interceptor").mover;
  level.PlaceAgent(2, 4);
  engine::Log::Clear();
  ASSERT_TRUE(level.RunMoverTurn(interceptor));
  EXPECT_EQ(CountLines("Игрок найден"), 1);
  EXPECT_TRUE(interceptor.isPlayerHere);
  EXPECT_EQ(level.CountSounds(fixtures::kBoardClips[3]), 1);
  // The spotting turn is still a guard's turn: no step, not even toward the origin node beside it.
  EXPECT_EQ(interceptor.GetTransform().Position(), (Vector3{2, 0, 0}));
  EXPECT_EQ(EnemyBoard::Heading(interceptor), 0);
  EXPECT_EQ(CountLines("MOVER Error: current Node not connected to target Node"), 0);

  ASSERT_TRUE(level.RunMoverTurn(interceptor));
  EXPECT_EQ(interceptor.GetTransform().Position(), (Vector3{2, 0, 2}));
  EXPECT_EQ(level.CountSounds(fixtures::kBoardClips[3]), 1) << "the alert sounds once";
}

TEST(InterceptorTest, AnAgentThreeNodesAheadIsNotSpottedAndTheGuardKeepsItsPlaceAndFacing) {
  EnemyBoard level(kField, AddInterceptor());
  level.Start();
  game::EnemyMover& interceptor = *level.Enemy("Interceptor").mover;
  level.PlaceAgent(2, 6);
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(level.RunMoverTurn(interceptor));
    EXPECT_FALSE(interceptor.isPlayerHere);
    EXPECT_EQ(interceptor.GetTransform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(EnemyBoard::Heading(interceptor), 0);
  }
  EXPECT_EQ(CountLines("Игрок найден"), 0);
  EXPECT_EQ(level.CountSounds(fixtures::kTurnSoundClip), 0);
}

TEST(InterceptorTest, ItFollowsTheAgentsTrailAStepBehindAndTurnsTowardItsSide) {
  EnemyBoard level(kField, AddInterceptor());
  level.Start();
  game::EnemyMover& interceptor = *level.Enemy("Interceptor").mover;
  struct Turn {
    Vector3 agent;  // where the agent stands when the interceptor's turn begins
    Vector3 position;
    int heading;
  };
  // Spotted at P1 (2, 4); the agent goes on to P2 (4, 4) beside P1 on the +x side, then P3 (4, 6).
  const std::vector<Turn> turns = {{{2, 0, 4}, {2, 0, 0}, 0},
                                   {{4, 0, 4}, {2, 0, 2}, 0},
                                   {{4, 0, 6}, {2, 0, 4}, 90},
                                   {{4, 0, 6}, {4, 0, 4}, 0},
                                   {{4, 0, 6}, {4, 0, 6}, 0}};
  for (size_t i = 0; i < turns.size(); ++i) {
    level.PlaceAgent(turns[i].agent.x, turns[i].agent.z);
    ASSERT_TRUE(level.RunMoverTurn(interceptor)) << "turn " << i;
    level.Host().RunFrames(2);
    EXPECT_EQ(interceptor.GetTransform().Position(), turns[i].position) << "turn " << i;
    EXPECT_EQ(EnemyBoard::Heading(interceptor), turns[i].heading) << "turn " << i;
  }
  // Standing still, the agent is named by both readings.
  EXPECT_EQ(interceptor.playerNodeHere.Get(), level.NodeAt(4, 6));
  EXPECT_EQ(interceptor.playerNodePrevHere.Get(), level.NodeAt(4, 6));
}

TEST(InterceptorTest, ItLogsEachSideOfTheNodeAheadThatHoldsANode) {
  struct Case {
    float x;
    int left;   // "ИСПАНЦЫ, СЛЕВА!": a node beside the node ahead on the +x side
    int right;  // "ИСПАНЦЫ, СПРАВА!": on the -x side
  };
  for (const Case& side : {Case{0, 1, 0}, Case{2, 1, 1}, Case{4, 0, 1}}) {
    EnemyBoard level(kField, AddInterceptor(side.x, 0));
    level.Start();
    level.PlaceAgent(side.x == 4 ? 0 : 4, 6);
    engine::Log::Clear();
    for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(level.RunMoverTurn(*level.Enemy("Interceptor").mover));
    EXPECT_EQ(CountLines("ИСПАНЦЫ, СЛЕВА!"), 2 * side.left) << "at x " << side.x;
    EXPECT_EQ(CountLines("ИСПАНЦЫ, СПРАВА!"), 2 * side.right) << "at x " << side.x;
  }
}

}  // namespace
