// The solver on small level sources with two locks: it picks the locks a win needs, and it finds
// the play that leaves a level unwinnable because the second lock's success shuts the first lock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"

namespace {

using Moves = std::vector<std::string>;

// A ring round an empty centre: the lockpick beside the agent, the goal at the top left behind the
// door of the lock on (0,1), and a lock door on the right-hand side leading only to a dead end.
std::string RingOfTwoLocks(const char* firstLock, const char* secondLock) {
  return std::string(
             "board\n"
             "  g . o\n"
             "  |   |\n"
             "  o   o\n"
             "  |   |\n"
             "  a-p-o\n"
             "end\n"
             "agent a up\n"
             "goal g\n"
             "lockpick p\n") +
         "lock " + firstLock + "\n" + "lock " + secondLock + "\n";
}

constexpr const char* kGoalLock = "0,1 g";
constexpr const char* kDeadEndLock = "2,1 2,2";

levelc::LevelSource ParseRing(const std::string& text) {
  auto parsed = levelc::LevelParser::Parse(text, "9_6");
  EXPECT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed))
      << std::get<levelc::LevelError>(parsed).message;
  return std::holds_alternative<levelc::LevelSource>(parsed) ? std::get<levelc::LevelSource>(parsed)
                                                             : levelc::LevelSource{};
}

Moves Names(const std::vector<solver::Move>& moves) {
  Moves names;
  for (const solver::Move& move : moves) names.push_back(solver::LevelSolver::MoveName(move));
  return names;
}

TEST(LevelSolverTest, TheShortestWinTakesALockpickAndOpensTheGoalsLock) {
  const Moves goalLockFirst = {"Right", "Left", "Up (lock 1 opened)", "Up"};
  const Moves goalLockSecond = {"Right", "Left", "Up (lock 2 opened)", "Up"};
  EXPECT_EQ(solver::LevelSolver::Solve(ParseRing(RingOfTwoLocks(kGoalLock, kDeadEndLock))).moveNames,
            goalLockFirst);
  EXPECT_EQ(solver::LevelSolver::Solve(ParseRing(RingOfTwoLocks(kDeadEndLock, kGoalLock))).moveNames,
            goalLockSecond);
}

TEST(LevelSolverTest, OpeningTheSecondLockFirstCanLeaveNoWin) {
  // The goal behind the first lock: the dead end's lock, opened first, shuts it for good.
  const std::optional<std::vector<solver::Move>> trap =
      solver::LevelSolver::LockOrderTrap(ParseRing(RingOfTwoLocks(kGoalLock, kDeadEndLock)));
  ASSERT_TRUE(trap.has_value());
  EXPECT_EQ(Names(*trap), (Moves{"Right", "Right", "Up (lock 2 opened)"}));

  // The goal behind the second lock: whichever opens first, the goal's lock still opens.
  EXPECT_FALSE(solver::LevelSolver::LockOrderTrap(ParseRing(RingOfTwoLocks(kDeadEndLock, kGoalLock))));
}

TEST(LevelSolverTest, ALevelWithATimerIsSolvedToo) {
  // Every piece has its rules: the timer off the way to the goal changes nothing.
  const solver::SolveResult result =
      solver::LevelSolver::Solve(ParseRing(RingOfTwoLocks(kGoalLock, kDeadEndLock) + "timer 2,0\n"));
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moveNames, (Moves{"Right", "Left", "Up (lock 1 opened)", "Up"}));
}

}  // namespace
