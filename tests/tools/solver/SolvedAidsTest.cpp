// The compiler with the solver's aids: a level's hint path and a budget written as a margin come
// from its shortest win, an author's own hint stays, and a level that cannot be won is no scene.
#include "tools/solver/SolvedAids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/LevelParser.h"

namespace {

// The walker paces the middle row, looking at the node above the agent: the win steps aside and
// back while it passes, then goes straight up.
constexpr const char* kLevel =
    "board\n"
    "  g-o-o-o\n"
    "  | # # |\n"
    "  o-w-o-o\n"
    "  | # # |\n"
    "  a-o-o-o\n"
    "end\n"
    "agent a up\n"
    "goal g\n"
    "enemy w Patrol left\n";

const nlohmann::json* ComponentOf(const nlohmann::json& scene, const std::string& type) {
  for (const nlohmann::json& object : scene["objects"]) {
    if (!object.contains("components")) continue;
    for (const nlohmann::json& component : object["components"]) {
      if (component["type"] == type) return &component;
    }
  }
  return nullptr;
}

TEST(SolvedAids, FillTheBudgetFromTheShortestWinAndItsMargin) {
  const solver::SolvedAids aids;
  for (const auto& [margin, budget] : {std::pair{0, 4}, std::pair{3, 7}}) {
    SCOPED_TRACE(margin);
    const levelc::CompileResult result = levelc::LevelCompiler::Compile(
        std::string(kLevel) + "task 2 moves margin " + std::to_string(margin) + "\n", "9_5.level", &aids);
    ASSERT_EQ(result.error, "");
    const nlohmann::json scene = nlohmann::json::parse(result.scene);
    const nlohmann::json* tasks = ComponentOf(scene, "Tasks");
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ((*tasks)["fields"]["goalMovesCount"], budget);
    EXPECT_EQ((*tasks)["fields"]["movesCount"], true);
  }
}

TEST(SolvedAids, FillTheHintPathUnlessTheSourceGivesOne) {
  const solver::SolvedAids aids;
  levelc::LevelSource level;
  const auto parse = [](const std::string& text) {
    return std::get<levelc::LevelSource>(levelc::LevelParser::Parse(text, "9_5"));
  };
  level = parse(kLevel);
  ASSERT_FALSE(aids.Fill(level).has_value());
  EXPECT_EQ(level.hint, (std::vector<levelc::GridPoint>{{1, 0}, {0, 0}, {0, 1}, {0, 2}}));

  level = parse(std::string(kLevel) + "hint 1,0 2,0 3,0 3,1 3,2 2,2 1,2 0,2\n");
  ASSERT_FALSE(aids.Fill(level).has_value());
  EXPECT_EQ(level.hint.size(), 8u) << "the author's hint stays";
}

TEST(SolvedAids, RefuseALevelThatCannotBeWonWithTheReason) {
  const solver::SolvedAids aids;
  const levelc::CompileResult result = levelc::LevelCompiler::Compile(
      "board\n  a-o-g-k\nend\nagent a right\ngoal g\nkey k 1\ndoor 1,0 g 1\n", "9_6.level", &aids);
  EXPECT_TRUE(result.scene.empty());
  EXPECT_EQ(result.error.rfind("9_6.level:1:1: the level cannot be won: the goal is unreachable", 0), 0u)
      << result.error;
}

}  // namespace
