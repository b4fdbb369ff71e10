// Standing guards, back-and-forth patrols and loop walkers on small boards.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fixtures/EnemyBoard.h"

namespace {

using engine::Vector3;
using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

// Counts lines equal to the whole text, not lines that merely contain it. The comparison binds
// tighter than the conditional, so each line adds 1 or 0.
int CountLogged(std::string_view text) {
  int count = 0;
  for (const std::string& line : engine::Log::Texts()) count += line == text ? 1 : 0;
  return count;
}

// The state at the end of a turn, after any turning. Headings are in degrees: 0 faces +z, 90 faces
// +x, 180 faces -z and 270 faces -x.
struct Stop {
  Vector3 position;
  int heading;
};

// Runs one mover turn per expected stop and checks where the enemy ends each turn and how it faces.
void ExpectStops(EnemyBoard& level, game::EnemyMover& mover, const std::vector<Stop>& stops) {
  // The enemy carries on from where it stands, so consecutive calls on one level chain together. A
  // failed ASSERT leaves only this helper, and the calling test goes on with its next line.
  for (size_t turn = 0; turn < stops.size(); ++turn) {
    ASSERT_TRUE(level.RunMoverTurn(mover)) << "turn " << turn;
    level.Host().RunFrames(2);  // the turn tween's last step
    EXPECT_EQ(mover.GetTransform().Position(), stops[turn].position) << "turn " << turn;
    EXPECT_EQ(EnemyBoard::Heading(mover), stops[turn].heading) << "turn " << turn;
    EXPECT_EQ(mover.CurrentNode(), level.NodeAt(stops[turn].position.x, stops[turn].position.z))
        << "turn " << turn;
  }
}

TEST(PatrolTest, APatrolWalksACorridorOfFourAndTurnsBackAtEachEndInTheTurnItArrives) {
  // The last row of the drawing is z 0, so the patrol walks the four nodes at x 0, 2, 4 and 6
  // while the agent stands off the corridor at (0, 2).
  EnemyBoard level({"A......", "|      ", "o-o-o-o"}, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Patrol", 0, 0, 90, MovementType::Patrol);
  });
  level.Start();
  game::EnemyMover& patrol = *level.Enemy("Patrol").mover;
  // The heading changes in the same turn as the arrival: the third stop is x 6 already facing 270,
  // and the sixth is x 0 already facing 90. Those are the two turns back that the sound count
  // expects.
  ExpectStops(level, patrol,
              {{{2, 0, 0}, 90},
               {{4, 0, 0}, 90},
               {{6, 0, 0}, 270},
               {{4, 0, 0}, 270},
               {{2, 0, 0}, 270},
               {{0, 0, 0}, 90},
               {{2, 0, 0}, 90}});
  // Each turn back plays the turning sound once.
  EXPECT_EQ(level.CountSounds(fixtures::kTurnSoundClip), 2);
}

TEST(PatrolTest, APatrolTurnsBackBeforeAClosedDoorOnTheLinkBeyondItsNextNode) {
  // The open door is the control case: on the same board the patrol reaches x 2 and keeps facing
  // 90, so the turn to 270 comes from the closed door and not from the layout.
  for (const bool closed : {true, false}) {
    EnemyBoard level({"A....", "|    ", "o-o-o"}, [closed](EnemyBoardBuilder& build) {
      build.AddEnemy("Patrol", 0, 0, 90, MovementType::Patrol);
      build.AddDoor("Door", *build.Node(2, 0), *build.Node(4, 0), closed);
    });
    level.Start();
    game::EnemyMover& patrol = *level.Enemy("Patrol").mover;
    ExpectStops(level, patrol, {{{2, 0, 0}, closed ? 270 : 90}});
    EXPECT_EQ(patrol.NodeChecking(), closed);
  }
}

TEST(PatrolTest, APatrolTurnsBackWhenItsNextButOneNodeIsNotLinkedToItsNextNode) {
  EnemyBoard level({"A....", "|   |", "o-o o"}, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Patrol", 0, 0, 90, MovementType::Patrol);
  });
  level.Start();
  // The node at x 4 must exist, so that the turn back at x 2 is due to the missing link and not to
  // a missing node. On the way back nothing lies beyond x 0, which turns the patrol to 90 again.
  ASSERT_NE(level.NodeAt(4, 0), nullptr);
  game::EnemyMover& patrol = *level.Enemy("Patrol").mover;
  ExpectStops(level, patrol, {{{2, 0, 0}, 270}, {{0, 0, 0}, 90}});
}

TEST(PatrolTest, APatrolFacingAWallHasItsStepRefusedAndKeepsItsFacing) {
  EnemyBoard level({"A....", "|    ", "o o-o"}, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Patrol", 0, 0, 90, MovementType::Patrol);
  });
  level.Start();
  game::EnemyMover& patrol = *level.Enemy("Patrol").mover;
  // Drops what starting the level logged, so the single error counted below belongs to this one
  // refused step.
  engine::Log::Clear();
  // The turn back would face the spot it still stands on: no heading, so it keeps its own.
  ExpectStops(level, patrol, {{{0, 0, 0}, 90}});
  EXPECT_EQ(CountLogged("MOVER Error: current Node not connected to target Node"), 1);
  EXPECT_EQ(level.CountSounds(fixtures::kTurnSoundClip), 0);
}

// A full 3 x 3 grid: the agent's centre node is a branch off the loop of eight around it.
const std::vector<std::string> kLoopBoard = {"o-o-o", "| | |", "o-A-o", "| | |", "o-o-o"};

TEST(PatrolTest, ARightLoopWalkerCirclesTheBlockForEverPassingARestrictedBranch) {
  EnemyBoard level(kLoopBoard, [](EnemyBoardBuilder& build) {
    auto walker = build.AddEnemy("Walker", 0, 0, 0, MovementType::RightPatrol);
    walker.mover->localRestrictedNodes = {build.Node(2, 2)};
  });
  level.Start();
  // A loop walker turns only once moves have been counted. Left at 0, it would stop at the first
  // corner, (0, 4), and fail the second stop.
  level.Board().moveCounts = 1;
  game::EnemyMover& walker = *level.Enemy("Walker").mover;
  // Eight stops around the centre, turning right at each corner on arrival. The last one, (0, 0)
  // facing 0, is the starting pose, which is what lets the same list be run a second time.
  const std::vector<Stop> lap = {{{0, 0, 2}, 0},   {{0, 0, 4}, 90},  {{2, 0, 4}, 90},  {{4, 0, 4}, 180},
                                 {{4, 0, 2}, 180}, {{4, 0, 0}, 270}, {{2, 0, 0}, 270}, {{0, 0, 0}, 0}};
  ExpectStops(level, walker, lap);
  ExpectStops(level, walker, lap);
  EXPECT_EQ(CountLogged("Left_Patrol_Routine"), 0);
}

TEST(PatrolTest, ALoopWalkerTakesAnOpenSideBranchThatIsNotRestricted) {
  EnemyBoard level(kLoopBoard, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Walker", 0, 0, 0, MovementType::RightPatrol);
  });
  level.Start();
  level.Board().moveCounts = 1;
  // At (0, 2) the centre node lies to the right and is open, so the walker turns to 90 at once.
  // With the centre restricted, as in the lap above, it faces 0 here.
  ExpectStops(level, *level.Enemy("Walker").mover, {{{0, 0, 2}, 90}});
}

TEST(PatrolTest, ALeftLoopWalkerTurnsLeftAndLogsEachTurn) {
  EnemyBoard level(kLoopBoard, [](EnemyBoardBuilder& build) {
    auto walker = build.AddEnemy("Walker", 4, 0, 0, MovementType::LeftPatrol);
    walker.mover->localRestrictedNodes = {build.Node(2, 2)};
  });
  level.Start();
  level.Board().moveCounts = 3;
  engine::Log::Clear();
  // The walker changes its heading only at the corner (4, 4), yet the routine's line is logged
  // three times: once per turn taken, not once per change of heading.
  ExpectStops(level, *level.Enemy("Walker").mover, {{{4, 0, 2}, 0}, {{4, 0, 4}, 270}, {{2, 0, 4}, 270}});
  EXPECT_EQ(CountLogged("Left_Patrol_Routine"), 3);
}

TEST(PatrolTest, BeforeTheFirstCountedMoveALoopWalkerStepsButNeverTurns) {
  EnemyBoard level(kLoopBoard, [](EnemyBoardBuilder& build) {
    auto walker = build.AddEnemy("Walker", 0, 0, 0, MovementType::RightPatrol);
    walker.mover->localRestrictedNodes = {build.Node(2, 2)};
  });
  level.Start();
  ASSERT_EQ(level.Board().moveCounts, 0);
  game::EnemyMover& walker = *level.Enemy("Walker").mover;
  // At the corner the way ahead is not linked: it stays there, facing on, turn after turn, and
  // its side test looks beside the refused node ahead, where there is none, even once moves count.
  ExpectStops(level, walker, {{{0, 0, 2}, 0}, {{0, 0, 4}, 0}, {{0, 0, 4}, 0}});
  // Counting moves now does not free the walker. The count has to be above 0 before the turn that
  // brings it to the corner, as in the lap test, where it arrives at (0, 4) and faces 90.
  level.Board().moveCounts = 1;
  ExpectStops(level, walker, {{{0, 0, 4}, 0}});
}

TEST(PatrolTest, AStandingGuardsTurnLastsItsStandTimeAndNeverMovesOrTurnsIt) {
  for (const float standTime : {1.0f, 0.5f}) {
    EnemyBoard level({"A-o-o"}, [standTime](EnemyBoardBuilder& build) {
      build.AddEnemy("Guard", 2, 0, 90).mover->standTime = standTime;
    });
    level.Start();
    game::EnemyMover& guard = *level.Enemy("Guard").mover;
    const double start = level.World().GetTime().GameTime();
    ASSERT_TRUE(level.RunMoverTurn(guard));
    // The tolerance is 0.025 s, a frame and a half at 60 frames per second, because a turn can end
    // only on a frame.
    EXPECT_NEAR(level.World().GetTime().GameTime() - start, standTime, 1.5 / 60);
    EXPECT_EQ(guard.GetTransform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(EnemyBoard::Heading(guard), 90);
  }
}

}  // namespace

namespace {

// The turn still has to finish with such a value, since the agent gets its turn back only after
// the last enemy is done. The routine leaves exactly one log line, a warning, and the guard stays
// in place.
TEST(PatrolTest, AMovementTypeThatNamesNoRoutineSaysSoAndStands) {
  EnemyBoard level({"A-o-o"}, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Guard", 2, 0, 90).mover->movementType = static_cast<MovementType>(42);
  });
  level.Start();
  game::EnemyMover& guard = *level.Enemy("Guard").mover;
  engine::Log::Clear();
  ASSERT_TRUE(level.RunMoverTurn(guard));
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(guard.GetTransform().Position(), (Vector3{2, 0, 0}));
}

}  // namespace
