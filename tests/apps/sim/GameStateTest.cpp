// The runner on the board fixture level: the phase log lines in order and the level's state under
// "game" in the final JSON, after a win, a loss and a start that never came.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/sim/SimProcess.h"

namespace {

using simtest::FinalState;
using simtest::SimRun;

SimRun RunBoard(const std::string& options) {
  return simtest::RunSim("run BoardFixture --data " + simtest::SourcePath("tests/fixtures") + " " + options);
}

// The log lines the run printed before its final JSON document.
std::vector<std::string> LogLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream stream(out.substr(0, out.find("\n{")));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// One direction every three seconds, from two seconds in: the agent's step and the guard's
// one-second turn take under two and a half, so each lands when the turn is the agent's. The guard
// looks down, away from the agent's way along the top row.
constexpr const char* kWinningRun =
    "--seconds 17 --direction 2:Up --direction 5:Up --direction 8:Right --direction 11:Right --direction 14:Right";

TEST(GameStateTest, FiveTimedDirectionsWinTheLevelOnTheGoal) {
  const SimRun run = RunBoard(kWinningRun);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> expected = {
      "[1 0.017] SETUP LEVEL", "[1 0.017] START LEVEL", "[61 1.017] PLAY LEVEL", "[121 2.017] Up",
      "[301 5.017] Up",        "[481 8.017] Right",     "[661 11.017] Right",    "[841 14.017] Right",
      "[923 15.383] END LEVEL"};
  EXPECT_EQ(LogLines(run.out), expected);

  const engine::Value state = FinalState(run.out);
  ASSERT_FALSE(state.is_discarded()) << run.out;
  const engine::Value& game = state["game"];
  EXPECT_EQ(game["phase"], "won");
  EXPECT_EQ(game["lost"], false);
  EXPECT_EQ(game["turn"], "Player");
  EXPECT_EQ(game["agent"]["node"], engine::Value::array({6, 4}));
  EXPECT_EQ(game["agent"]["node"], game["goal"]);
  EXPECT_EQ(game["agent"]["facing"], "Right");
  ASSERT_EQ(game["enemies"].size(), 1u);
  EXPECT_EQ(game["enemies"][0]["name"], "Guard");
  EXPECT_EQ(game["enemies"][0]["alive"], true);
  EXPECT_EQ(game["enemies"][0]["node"], engine::Value::array({4, 2}));
  EXPECT_EQ(game["enemies"][0]["facing"], "Down");
  EXPECT_EQ(game["counters"]["moveCounts"], 5);
  EXPECT_EQ(game["counters"]["statsIsLvlCompete"], 1);
}

TEST(GameStateTest, TheStateFollowsTheLevelThroughItsPhases) {
  struct Case {
    std::string options;
    std::string phase;
    bool lost;
    std::string turn;
  };
  const std::vector<Case> cases = {
      // The level's start comes one second in.
      {"--seconds 0.5", "set-up", false, "Player"},
      {"--seconds 3 --direction 2:Up", "playing", false, "Player"},
      // A loss leaves the phase at playing; called here as a catching enemy calls it.
      {"--seconds 5 --direction 2:Up --call 3:GameManager/GameManager.LoseLevel", "playing", true, "Player"},
      {kWinningRun + std::string(" --call 16:GameManager/GameManager.HasLevelFinished=true"), "finished", false,
       "Player"},
  };
  for (const Case& each : cases) {
    const SimRun run = RunBoard(each.options);
    ASSERT_EQ(run.exitCode, 0) << each.options << "\n" << run.out;
    const engine::Value game = FinalState(run.out)["game"];
    EXPECT_EQ(game["phase"], each.phase) << each.options;
    EXPECT_EQ(game["lost"], each.lost) << each.options;
    EXPECT_EQ(game["turn"], each.turn) << each.options;
  }
}

TEST(GameStateTest, AGuardTheAgentStepsOntoIsReportedDownOnItsNode) {
  const SimRun run = RunBoard("--seconds 11 --direction 2:Up --direction 5:Right --direction 8:Right");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const engine::Value game = FinalState(run.out)["game"];
  ASSERT_EQ(game["enemies"].size(), 1u);
  EXPECT_EQ(game["enemies"][0]["alive"], false);
  // By the end it has sunk and been put away off the board; it is still shown where it fell.
  EXPECT_EQ(game["enemies"][0]["node"], engine::Value::array({4, 2}));
  EXPECT_EQ(game["agent"]["node"], engine::Value::array({4, 2}));
  // With every enemy down the turn stays with the agent.
  EXPECT_EQ(game["turn"], "Player");
  EXPECT_EQ(game["phase"], "playing");
}

TEST(GameStateTest, ASceneWithoutABoardHasNoGameState) {
  const SimRun run = simtest::RunSim("run Echo --frames 2 --data " + simtest::SourcePath("tests/fixtures/sim"));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_TRUE(FinalState(run.out)["game"].is_null());
}

}  // namespace
