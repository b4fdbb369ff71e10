// Every level under data/levels: its winning script wins and its losing script loses when the real
// headless game plays them, and its winning script is as short as the level allows, 5 to 20 moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Value.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/levels/LevelSolver.h"
#include "tools/levelc/LevelParser.h"

namespace {

std::string LevelsFolder() { return simtest::SourcePath("data/levels"); }

std::vector<std::string> LevelKeys() {
  std::vector<std::string> keys;
  const char* source = std::getenv("SIDESTEP_SOURCE_DIR");
  if (source == nullptr) return keys;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(source) + "/data/levels")) {
    if (entry.path().extension() == ".level") keys.push_back(entry.path().stem().string());
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's state at the end of a script the runner played.
engine::Value PlayScript(const std::string& key, const std::string& kind) {
  const std::string script = LevelsFolder() + "/" + key + "." + kind + ".json";
  EXPECT_TRUE(std::filesystem::exists(script)) << script;
  const simtest::SimRun run = simtest::RunSim("script " + script);
  EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  const size_t warning = run.out.find("] warning: ");
  EXPECT_EQ(warning, std::string::npos) << "a shipped level plays without a warning: "
                                        << run.out.substr(warning == std::string::npos ? 0 : warning, 200);
  return simtest::FinalState(run.out)["game"];
}

std::vector<std::string> ScriptMoves(const std::string& key) {
  const engine::Value script =
      engine::Value::parse(ReadFile(LevelsFolder() + "/" + key + ".win.json"), nullptr, false);
  std::vector<std::string> moves;
  if (!script.is_object()) return moves;
  for (const engine::Value& input : script.value("inputs", engine::Value::array())) {
    if (input.contains("direction")) moves.push_back(input["direction"].get<std::string>());
  }
  return moves;
}

class ShippedLevel : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, IsWonByItsWinningScript) {
  const engine::Value game = PlayScript(GetParam(), "win");
  EXPECT_EQ(game.value("phase", ""), "won");
  EXPECT_FALSE(game.value("lost", true));
  EXPECT_EQ(game["agent"]["node"], game["goal"]);
}

TEST_P(ShippedLevel, IsLostByItsLosingScript) {
  const engine::Value game = PlayScript(GetParam(), "lose");
  EXPECT_TRUE(game.value("lost", false));
  EXPECT_NE(game.value("phase", ""), "won");
}

std::variant<levelc::LevelSource, levelc::LevelError> ParseLevel(const std::string& key) {
  return levelc::LevelParser::Parse(ReadFile(LevelsFolder() + "/" + key + ".level"), key);
}

// The briefcases the level's tasks ask for.
int BriefcasesAskedFor(const levelc::LevelSource& level) {
  int briefcases = 0;
  for (const levelc::TaskEntry& task : level.tasks) {
    if (task.kind == "cases") briefcases = std::max(briefcases, task.goal);
  }
  return briefcases;
}

// The winning script is a shortest win (taking the briefcases its task asks for), and the level
// asks for 5 to 20 moves.
TEST_P(ShippedLevel, WinningScriptIsAShortestSolution) {
  const auto parsed = ParseLevel(GetParam());
  ASSERT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));
  const levelc::LevelSource& level = std::get<levelc::LevelSource>(parsed);
  const int briefcases = BriefcasesAskedFor(level);
  std::string unsupported;
  const std::optional<levelstest::Solution> shortest =
      levelstest::LevelSolver::Shortest(level, briefcases, unsupported);
  ASSERT_EQ(unsupported, "") << "the solver has no rules for this piece";
  ASSERT_TRUE(shortest.has_value()) << "no win exists";
  EXPECT_GE(shortest->moves.size(), 5u);
  EXPECT_LE(shortest->moves.size(), 20u);
  EXPECT_EQ(ScriptMoves(GetParam()).size(), shortest->moves.size());
}

// Opening the second lock shuts the first lock's panel: no shipped level may depend on the order
// in which a player opens its two locks.
TEST_P(ShippedLevel, StaysWinnableWhicheverLockIsOpenedFirst) {
  const auto parsed = ParseLevel(GetParam());
  ASSERT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));
  const levelc::LevelSource& level = std::get<levelc::LevelSource>(parsed);
  std::string unsupported;
  const std::optional<levelstest::Solution> trap =
      levelstest::LevelSolver::LockOrderTrap(level, BriefcasesAskedFor(level), unsupported);
  ASSERT_EQ(unsupported, "") << "the solver has no rules for this piece";
  EXPECT_FALSE(trap.has_value()) << "these moves leave the first lock shut for good and no win: "
                                 << (trap ? testing::PrintToString(trap->moves) : "");
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedLevel, testing::ValuesIn(LevelKeys()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return "Level" + param.param;
                         });

}  // namespace
