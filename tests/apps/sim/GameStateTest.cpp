// The runner on the board fixture level: the phase log lines in order and the level's state under
// "game" in the final JSON, after a win, a loss and a start that never came.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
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
    "--seconds 17 --direction 2:Up --direction 5:Up --direction 8:Right --direction 11:Right --direction "
    "14:Right";

TEST(GameStateTest, FiveTimedDirectionsWinTheLevelOnTheGoal) {
  const SimRun run = RunBoard(kWinningRun);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> expected = {
      "[0 0.000] LOAD_PREFS", "[1 0.017] SETUP LEVEL", "[1 0.017] START LEVEL", "[61 1.017] PLAY LEVEL",
      "[121 2.017] Up",       "[301 5.017] Up",        "[481 8.017] Right",     "[661 11.017] Right",
      "[841 14.017] Right",   "[923 15.383] END LEVEL"};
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
      {kWinningRun + std::string(" --call 16:GameManager/GameManager.HasLevelFinished=true"), "finished",
       false, "Player"},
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

// The level's state lines a run prints at its snapshot times, oldest first.
std::vector<engine::Value> Snapshots(const std::string& out) {
  std::vector<engine::Value> states;
  for (const std::string& line : LogLines(out)) {
    const size_t at = line.find("] state {");
    if (at != std::string::npos) states.push_back(engine::Value::parse(line.substr(at + 8), nullptr, false));
  }
  return states;
}

engine::Value Points(std::initializer_list<std::pair<int, int>> points) {
  engine::Value list = engine::Value::array();
  for (const auto& [x, z] : points) list.push_back(engine::Value::array({x, z}));
  return list;
}

TEST(GameStateTest, DoorsItemsLockpicksAndRestrictedNodesFollowTheAgentsMoves) {
  // The camera scene's moves: up onto the briefcase, right onto the lockpick beside the closed door,
  // down onto the key, which opens it; up again, where the camera's catch shuts it and raises the
  // key; down to the key once more, up for a third lockpick, and right through the door.
  const SimRun run = simtest::RunSim("script " + simtest::SourcePath("tests/fixtures/sim/camera-doors.json") +
                                     " --data " + simtest::SourcePath("tests/fixtures"));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<engine::Value> states = Snapshots(run.out);
  struct After {
    bool doorClosed;
    bool keyTaken;
    bool caseTaken;
    int lockpicks;
    int catches;
  };
  const std::vector<After> expected = {
      {true, false, false, 0, 0}, {true, false, true, 0, 0}, {true, false, true, 1, 0},
      {false, true, true, 1, 0},  {true, false, true, 2, 1}, {false, true, true, 2, 1},
      {false, true, true, 3, 1},  {false, true, true, 3, 1},
  };
  ASSERT_EQ(states.size(), expected.size()) << run.out;
  const engine::Value doorNodes = Points({{2, 2}, {4, 2}});
  for (size_t move = 0; move < expected.size(); ++move) {
    SCOPED_TRACE("after move " + std::to_string(move));
    const engine::Value& state = states[move];
    const After& after = expected[move];
    ASSERT_EQ(state["doors"].size(), 1u);
    EXPECT_EQ(state["doors"][0]["closed"], after.doorClosed);
    EXPECT_EQ(state["doors"][0]["group"], "key 1");
    EXPECT_EQ(state["doors"][0]["nodes"], doorNodes);
    // The door's two nodes are restricted exactly while it is closed.
    EXPECT_EQ(state["restricted"], after.doorClosed ? doorNodes : engine::Value::array());
    ASSERT_EQ(state["items"].size(), 3u);
    EXPECT_EQ(state["items"][0],
              (engine::Value{{"kind", "key"}, {"node", {2, 0}}, {"group", 1}, {"taken", after.keyTaken}}));
    EXPECT_EQ(state["items"][1],
              (engine::Value{{"kind", "briefcase"}, {"node", {0, 2}}, {"taken", after.caseTaken}}));
    // A lockpick node never runs out.
    EXPECT_EQ(state["items"][2], (engine::Value{{"kind", "lockpick"}, {"node", {2, 2}}, {"taken", false}}));
    EXPECT_EQ(state["lockpicks"], after.lockpicks);
    EXPECT_EQ(state["counters"]["statsCameraAttempts"], after.catches);
  }
  EXPECT_EQ(states.back()["phase"], "won");
}

TEST(GameStateTest, ASceneWithoutABoardHasNoGameState) {
  const SimRun run =
      simtest::RunSim("run Echo --frames 2 --data " + simtest::SourcePath("tests/fixtures/sim"));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_TRUE(FinalState(run.out)["game"].is_null());
}

}  // namespace
