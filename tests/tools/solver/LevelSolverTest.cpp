// The search on small levels: its shortest wins with their waits and panels, the losing first
// moves, the reason it gives for each kind of level that cannot be won, and the rules it holds
// where the game's look and the marksman's shot have their exceptions.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"

namespace {

levelc::LevelSource Parse(const std::string& text) {
  const auto parsed = levelc::LevelParser::Parse(text, "test");
  if (const auto* error = std::get_if<levelc::LevelError>(&parsed)) {
    ADD_FAILURE() << error->position.line << ":" << error->position.column << ": " << error->message;
    return {};
  }
  return std::get<levelc::LevelSource>(parsed);
}

solver::SolveResult Solve(const std::string& text, int cases = -1) {
  solver::SolveOptions options;
  options.cases = cases;
  return solver::LevelSolver::Solve(Parse(text), options);
}

// Two locks on one corridor; `firstLockNearer` puts the first lock's door before the second's.
std::string TwoLocks(bool firstLockNearer) {
  const std::string nearLock = firstLockNearer ? "lock b 3,0\nlock d 5,0\n" : "lock d 5,0\nlock b 3,0\n";
  return "board\n  p-a-b-c-d-g\nend\nagent a right\ngoal g\nlockpick p\n" + nearLock;
}

TEST(LevelSolverTest, TheShortestWinSpendsTheTimersWaitAndWinsTheLock) {
  const solver::SolveResult result = Solve(
      "board\n  g-o-o-o\n  # # # |\n  p-t-a-o\nend\nagent a left\ngoal g\nlockpick p\ntimer t\nlock 1,1 "
      "0,1\n");
  ASSERT_TRUE(result.won) << result.reason;
  const std::vector<std::string> expected = {
      "Left", "Wait", "Left", "Right", "Right", "Right", "Up", "Left", "Left (lock 1 opened)", "Left"};
  EXPECT_EQ(result.moveNames, expected);
  // The path the hints would show: the wait stands on the timer's node a second time.
  const std::vector<levelc::GridPoint> path = {{1, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0},
                                               {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
  EXPECT_EQ(result.path, path);
}

TEST(LevelSolverTest, TheFirstMovesThatLoseAtOnceAreListed) {
  // The guards on the middle row face down onto the nodes beside the agent's up.
  const solver::SolveResult result = Solve(
      "board\n  . g .\n    |\n  o-e-o\n  | | |\n  o#o#f\n  | | |\n  o-a-o\nend\n"
      "agent a up\ngoal g\nenemy e Stationary down\nenemy f Stationary down\n");
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moves.size(), 5u);
  EXPECT_EQ(result.losingFirstMoves, (std::vector<std::string>{"Up", "Right"}));
  EXPECT_EQ(result.enemies, 2);
  EXPECT_GT(result.losingMovesNearPath, 0);
}

TEST(LevelSolverTest, ACasesTaskMakesTheWinFetchExactlyThatMany) {
  const std::string level = "board\n  c-a-o-g\nend\nagent a right\ngoal g\nbriefcase c\n";
  EXPECT_EQ(Solve(level).moves.size(), 2u);
  EXPECT_EQ(Solve(level, 1).moves.size(), 4u);
  const solver::SolveResult tooMany = Solve(level, 2);
  EXPECT_FALSE(tooMany.won);
  EXPECT_EQ(tooMany.reason, "the goal is reached only with other than the 2 briefcases asked for");
}

struct Unwinnable {
  const char* what;
  std::string level;
  std::string reason;
};

class UnwinnableLevel : public testing::TestWithParam<Unwinnable> {};

TEST_P(UnwinnableLevel, SaysWhyItCannotBeWon) {
  const solver::SolveResult result = Solve(GetParam().level);
  EXPECT_FALSE(result.won);
  EXPECT_TRUE(result.moves.empty());
  EXPECT_EQ(result.reason, GetParam().reason);
}

const Unwinnable kUnwinnable[] = {
    {"KeyBeyondItsDoor", "board\n  a-o-g-k\nend\nagent a right\ngoal g\nkey k 1\ndoor 1,0 g 1\n",
     "the goal is unreachable: every path to it crosses a door that never opens: the door between 1,0 and "
     "g, whose key lies beyond it"},
    {"LockpickBeyondTheLock", "board\n  a-b-g-p\nend\nagent a right\ngoal g\nlockpick p\nlock b g\n",
     "the goal is unreachable: every path to it crosses a door that never opens: the door between b and g, "
     "whose lock's lockpick lies beyond it"},
    {"WatchedCorridor", "board\n  a-o-e-g\nend\nagent a right\ngoal g\nenemy e Stationary left\n",
     "every route to the goal is watched: most losing moves are seen by enemy 1 (Stationary on e)"},
    {"SecondLockFirst", TwoLocks(false),
     "every win opens lock 2 before lock 1, and winning lock 2's minigame shuts lock 1's panel for good"},
};

INSTANTIATE_TEST_SUITE_P(Reasons, UnwinnableLevel, testing::ValuesIn(kUnwinnable),
                         [](const testing::TestParamInfo<Unwinnable>& param) { return param.param.what; });

TEST(LevelSolverTest, OpeningTheFirstLockBeforeTheSecondWinsAndIsNoted) {
  const solver::SolveResult result = Solve(TwoLocks(true));
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moveNames, (std::vector<std::string>{"Left", "Right", "Right (lock 1 opened)", "Right",
                                                        "Right (lock 2 opened)", "Right"}));
  EXPECT_EQ(result.notes,
            (std::vector<std::string>{
                "the win opens lock 1 before lock 2: opening lock 2 first shuts lock 1 for good"}));
}

TEST(LevelSolverTest, AGuardWatchingASideWithNoNodeSeesNothingAtAll) {
  // The guard also watches its back, where no node lies: the agent passes in front of it.
  const solver::SolveResult result = Solve(
      "board\n  . g .\n    |\n  a-o-e\nend\nagent a right\ngoal g\nenemy e Stationary left sees=back\n");
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moveNames, (std::vector<std::string>{"Right", "Up"}));
}

TEST(LevelSolverTest, TheMarksmansFirstNodeIsSafe) {
  const solver::SolveResult result =
      Solve("board\n  g .\n  |\n  o-a\nend\nagent a left\ngoal g\nsniper -1,0 right\n");
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moveNames, (std::vector<std::string>{"Left", "Up"}));
}

TEST(LevelSolverTest, TheMarksmanShootsBeyondItsFirstNodeUnlessAGuardStandsNearer) {
  // The line is a-o-o; the guard on its second node covers the third until the agent takes it.
  const std::string open = "board\n  g . .\n  |\n  o-o-a\nend\nagent a left\ngoal g\nsniper -1,0 right\n";
  EXPECT_EQ(Solve(open).losingFirstMoves, (std::vector<std::string>{"Left"}));
  const std::string covered =
      "board\n  g . .\n  |\n  o-e-o-a\nend\nagent a left\ngoal g\nsniper -1,0 right\n"
      "enemy e Stationary up\n";
  const solver::SolveResult result = Solve(covered);
  EXPECT_TRUE(result.losingFirstMoves.empty());
  EXPECT_FALSE(result.won);
  EXPECT_EQ(result.reason, "every route to the goal is watched: most losing moves are shot by marksman 1");
}

// A camera that watches the one node before the goal's door shuts the door on every arrival there,
// unless the terminal on the way was solved: the win takes the terminal's solved branch.
TEST(LevelSolverTest, ACameraOnTheOnlyWayIsPassedWithTheTerminalSolved) {
  const std::string level =
      "board\n  o . . . .\n  |\n  a-t-k-c-g\nend\nagent a right\ngoal g\nkey k 1\ndoor c g 1\n"
      "camera 3,1 c\n";
  const solver::SolveResult withTerminal = Solve(level + "terminal t\n");
  ASSERT_TRUE(withTerminal.won) << withTerminal.reason;
  EXPECT_EQ(withTerminal.moveNames,
            (std::vector<std::string>{"Right (terminal solved)", "Right", "Right", "Right"}));
  EXPECT_FALSE(Solve(level).won) << "without the terminal the camera shuts the door at every try";
}

// An area that inverts the controls turns the player's swipes round from the move after the agent
// enters it, and a node outside every area leaves them as they were.
TEST(LevelSolverTest, InsideAnInvertingAreaTheSwipesAreTheOtherWay) {
  const solver::SolveResult result =
      Solve("board\n  a-o-o-o-g\nend\nagent a right\ngoal g\narea 1 1,0 1,0 invert\narea 2 3,0 3,0\n");
  ASSERT_TRUE(result.won) << result.reason;
  EXPECT_EQ(result.moveNames,
            (std::vector<std::string>{"Right", "Right (swipe Left)", "Right (swipe Left)", "Right"}));
}

}  // namespace
