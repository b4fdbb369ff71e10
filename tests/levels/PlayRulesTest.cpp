// The play rules a person meets first, each on a small level source compiled with the shared
// templates and played by a script through the real headless runner: a refused step counts once, a
// direction text still serves the turn it arrives for, a caught agent plays no further, a win keeps
// its move count, a guard blind on one side sees nothing, and a marksman spares its nearest node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

// A ring with no enemy: the goal at the top left, the agent at the bottom left, nothing at the
// centre (1,1), where a marksman's post may stand.
constexpr const char* kRing =
    "board\n"
    "  g-o-o\n"
    "  |   |\n"
    "  o   o\n"
    "  |   |\n"
    "  a-o-o\n"
    "end\n"
    "agent a up\n"
    "goal g\n";

// A corner: up from the agent, then along the top row to the goal; nothing to the agent's right.
constexpr const char* kCorner =
    "board\n"
    "  o-o-o-g\n"
    "  |\n"
    "  a\n"
    "end\n"
    "agent a up\n"
    "goal g\n";

// Two rows; the guard (each case adds it) stands at the bottom right, on the board's edge, with
// the agent above it.
constexpr const char* kGuardAtTheEdge =
    "board\n"
    "  g-o-o-a\n"
    "  | | | |\n"
    "  o#o-o-e\n"
    "end\n"
    "agent a left\n"
    "goal g\n";

// The same rows with the guard one node in from the edge, so a linked node lies behind it.
constexpr const char* kGuardInside =
    "board\n"
    "  g-o-o-a\n"
    "  | | | |\n"
    "  o#o-e-o\n"
    "end\n"
    "agent a down\n"
    "goal g\n";

struct Input {
  double at = 0;
  const char* direction = "";
};

// What the runner reports at the end: the agent's node in world units, its move counter, the
// "MOVER Error" lines, the loss, the phase, the moves a win recorded, and each enemy's watched
// nodes.
struct Outcome {
  const char* node;
  int moveCounts;
  int moverErrors;
  bool lost;
  const char* phase;
  int finalMoveCounts;
  const char* watched;
};

struct PlayCase {
  const char* what;
  std::string source;
  std::vector<Input> inputs;
  double seconds;
  Outcome expected;
};

void PrintTo(const PlayCase& playCase, std::ostream* out) { *out << playCase.what; }

int CountLines(const std::string& out, const std::string& text) {
  int count = 0;
  for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
  return count;
}

std::string ScenarioOf(const PlayCase& playCase) {
  engine::Value inputs = engine::Value::array();
  for (const Input& input : playCase.inputs)
    inputs.push_back({{"at", input.at}, {"direction", input.direction}});
  return engine::Value{{"scene", "9_7"}, {"seconds", playCase.seconds}, {"inputs", inputs}}.dump();
}

class PlayRules : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayRules, PlayOutAsThePlayerExpects) {
  const PlayCase& playCase = GetParam();
  testsupport::TempFolder data("play-rules");
  for (const char* folder : {"templates", "animators", "translations.csv"}) {
    std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), data.Path() / folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(data.Path() / "scenes");
  const auto source = data.Path() / "9_7.level";
  std::ofstream(source) << playCase.source;
  ASSERT_EQ(
      levelc::LevelCompiler::CompileFile(source.string(), (data.Path() / "scenes" / "9_7.json").string()),
      "");
  const auto script = data.Path() / "play.json";
  std::ofstream(script) << ScenarioOf(playCase);

  const simtest::SimRun run =
      simtest::RunSim("script " + script.string() + " --data " + data.Path().string());
  ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  EXPECT_EQ(run.out.find("] warning: "), std::string::npos) << run.out.substr(0, 2000);
  const engine::Value game = simtest::FinalState(run.out)["game"];
  ASSERT_TRUE(game.is_object()) << run.out.substr(0, 2000);
  engine::Value watched = engine::Value::array();
  for (const engine::Value& enemy : game["enemies"]) watched.push_back(enemy["watched"]);

  const Outcome& expected = playCase.expected;
  EXPECT_EQ(game["agent"]["node"], engine::Value::parse(expected.node));
  EXPECT_EQ(game["counters"]["moveCounts"], expected.moveCounts);
  EXPECT_EQ(CountLines(run.out, "MOVER Error"), expected.moverErrors);
  EXPECT_EQ(game["lost"], expected.lost);
  EXPECT_EQ(game["phase"], std::string(expected.phase));
  EXPECT_EQ(game["counters"]["finalMoveCounts"], expected.finalMoveCounts);
  EXPECT_EQ(watched, engine::Value::parse(expected.watched));
}

// Each case: what it shows, the level, the script's direction texts, its length in seconds, and
// {node, moveCounts, moverErrors, lost, phase, finalMoveCounts, watched}.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, PlayRules, testing::Values(
    // A step request toward no link is counted and logged once, however long its text lives.
    PlayCase{"a step toward no link counts once", kCorner, {{1.5, "Right"}}, 4,
             {"[0,0]", 1, 1, false, "playing", 0, "[]"}},
    PlayCase{"a fresh text after a refused one steps", kCorner, {{1.5, "Right"}, {2.0, "Up"}}, 4,
             {"[0,2]", 2, 1, false, "playing", 0, "[]"}},
    // A closed door refuses its step silently, and once.
    PlayCase{"a step into a closed door counts once", std::string(kRing) + "key 2,0 1\ndoor a 0,1 1\n",
             {{1.5, "Up"}}, 4,
             {"[0,0]", 1, 0, false, "playing", 0, "[]"}},
    // A text that arrives while the agent moves serves the turn that comes back within its life.
    PlayCase{"a text arriving during a step gives the next step", kCorner, {{1.5, "Up"}, {2.4, "Right"}}, 6,
             {"[2,2]", 2, 0, false, "playing", 0, "[]"}},
    // The wait a timer imposes ends the turn at once, so the same text then gives a step too.
    PlayCase{"a text spent on a timer's wait still steps",
             "board\n  a-t-o-o-g\nend\nagent a right\ngoal g\ntimer t\n", {{1.5, "Right"}, {4.0, "Right"}}, 7,
             {"[4,0]", 3, 0, false, "playing", 0, "[]"}},
    // The moves a win records are the moves made, refused ones included.
    PlayCase{"a win records the moves made", kCorner,
             {{1.5, "Right"}, {3.0, "Up"}, {5.5, "Right"}, {8.0, "Right"}, {10.5, "Right"}}, 13,
             {"[6,2]", 5, 1, false, "won", 5, "[]"}},
    // Shot with no enemy on the board, the agent moves no more and never reaches the goal.
    PlayCase{"a shot agent plays no further", std::string(kRing) + "sniper 3,0 left\n",
             {{1.5, "Right"}, {4.5, "Left"}, {7.0, "Up"}, {9.5, "Up"}}, 12,
             {"[2,0]", 1, 0, true, "playing", 0, "[]"}},
    // Nothing can stand between the marksman and its nearest node: it only aims there.
    PlayCase{"the marksman's nearest node is safe", std::string(kRing) + "sniper 1,1 down\n",
             {{1.5, "Right"}}, 5,
             {"[2,0]", 1, 0, false, "playing", 0, "[]"}},
    // A guard that also watches a side with no linked node sees nothing at all.
    PlayCase{"a guard watching its back against the edge sees nothing",
             std::string(kGuardAtTheEdge) + "enemy e Stationary left sees=back\n",
             {{1.5, "Left"}, {4.5, "Down"}}, 8,
             {"[4,0]", 2, 0, false, "playing", 0, "[[]]"}},
    PlayCase{"a guard watching its right against the edge sees nothing",
             std::string(kGuardAtTheEdge) + "enemy e Stationary up sees=right\n",
             {{1.5, "Left"}, {4.5, "Right"}}, 8,
             {"[6,2]", 2, 0, false, "playing", 0, "[[]]"}},
    // With a linked node behind it the same guard sees its back and its front.
    PlayCase{"a guard watching its back with a node there sees behind",
             std::string(kGuardInside) + "enemy e Stationary left sees=back\n", {{1.5, "Down"}}, 5,
             {"[6,0]", 1, 0, true, "playing", 0, "[[[6,0],[2,0]]]"}}));
// clang-format on

}  // namespace
