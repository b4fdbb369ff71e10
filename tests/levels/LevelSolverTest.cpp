// The solver on small level sources with two locks: it picks the locks a win needs, and it finds
// the play that leaves a level unwinnable because the second lock's success shuts the first lock.
#include "tests/levels/LevelSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelParser.h"

namespace {

using Moves = std::vector<std::string>;

// A ring round an empty centre: the lockpick beside the agent, the goal at the top left behind the
// door of the lock on (0,1), and a lock door on the right-hand side leading only to a dead end.
std::string TwoLocks(const char* firstLock, const char* secondLock) {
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

levelc::LevelSource Parse(const std::string& text) {
  auto parsed = levelc::LevelParser::Parse(text, "9_6");
  EXPECT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed))
      << std::get<levelc::LevelError>(parsed).message;
  return std::get<levelc::LevelSource>(parsed);
}

TEST(LevelSolverTest, TheShortestWinTakesALockpickAndOpensTheGoalsLock) {
  for (const std::string& source : {TwoLocks(kGoalLock, kDeadEndLock), TwoLocks(kDeadEndLock, kGoalLock)}) {
    std::string unsupported;
    const auto shortest = levelstest::LevelSolver::Shortest(Parse(source), 0, unsupported);
    EXPECT_EQ(unsupported, "");
    ASSERT_TRUE(shortest.has_value());
    EXPECT_EQ(shortest->moves, (Moves{"Right", "Left", "Up", "Up"}));
  }
}

TEST(LevelSolverTest, OpeningTheSecondLockFirstCanLeaveNoWin) {
  std::string unsupported;
  // The goal behind the first lock: the dead end's lock, opened first, shuts it for good.
  const auto trap =
      levelstest::LevelSolver::LockOrderTrap(Parse(TwoLocks(kGoalLock, kDeadEndLock)), 0, unsupported);
  EXPECT_EQ(unsupported, "");
  ASSERT_TRUE(trap.has_value());
  EXPECT_EQ(trap->moves, (Moves{"Right", "Right", "Up"}));

  // The goal behind the second lock: whichever opens first, the goal's lock still opens.
  EXPECT_FALSE(
      levelstest::LevelSolver::LockOrderTrap(Parse(TwoLocks(kDeadEndLock, kGoalLock)), 0, unsupported));
}

TEST(LevelSolverTest, PiecesWithoutRulesAreNamedNotIgnored) {
  std::string unsupported;
  const std::string source = TwoLocks(kGoalLock, kDeadEndLock) + "timer 2,0\n";
  EXPECT_FALSE(levelstest::LevelSolver::Shortest(Parse(source), 0, unsupported).has_value());
  EXPECT_EQ(unsupported, "timer");
}

}  // namespace
