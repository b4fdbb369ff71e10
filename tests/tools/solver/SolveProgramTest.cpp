// sidestep-solve as a level author runs it: its report on a shipped level, its exit status for a
// level with no win and for a source with a mistake, and the scripts it writes for a new level.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Value.h"

#include "tests/support/TempFolder.h"

namespace {

struct SolveRun {
  std::string out;
  int exitCode = -1;
};

SolveRun RunSolveProgram(const std::string& arguments) {
  const std::string command =
      std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/tools/solver/sidestep-solve " + arguments + " 2>&1";
  SolveRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  for (size_t read = 0; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string SourcePath(const std::string& relative) {
  return std::string(std::getenv("SIDESTEP_SOURCE_DIR")) + "/" + relative;
}

TEST(SolveProgramTest, ReportsTheShortestWinAndTheLevelsMeasures) {
  const SolveRun run = RunSolveProgram(SourcePath("data/levels/1_1.level"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(
      run.out,
      "1_1: won in 5 moves: Left, Up, Up, Right, Up\n"
      "  enemies 2; losing first moves: Up, Right; states searched 6; branching 2.20; losing moves beside "
      "the win 2\n"
      "  difficulty 7 (5 moves, 2 losing steps beside them)\n");
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A new level gets a winning script of its shortest win and a losing one that takes the first
// step beside it that loses; a script already written is the author's and stays.
TEST(SolveProgramTest, WritesTheScriptsANewLevelLacksAndKeepsWrittenOnes) {
  const testsupport::TempFolder folder("scripts");
  // The guard looks at the agent's first node: after the first step of the win, stepping back
  // there is the first step beside it that loses.
  std::ofstream(folder.Path() / "9_4.level") << "board\n  o-g\n  | |\n  a-e\nend\nagent a up\ngoal g\n"
                                                 "enemy e Stationary left\n";
  const SolveRun first = RunSolveProgram("--scripts " + (folder.Path() / "9_4.level").string());
  EXPECT_EQ(first.exitCode, 0) << first.out;
  const engine::Value win = engine::Value::parse(ReadAll(folder.Path() / "9_4.win.json"), nullptr, false);
  const engine::Value lose = engine::Value::parse(ReadAll(folder.Path() / "9_4.lose.json"), nullptr, false);
  ASSERT_TRUE(win.is_object() && lose.is_object()) << first.out;
  EXPECT_EQ(win["scene"], "9_4");
  ASSERT_EQ(win["inputs"].size(), 2u);
  EXPECT_EQ(win["inputs"][0]["direction"], "Up");
  EXPECT_EQ(win["inputs"][1]["direction"], "Right");
  ASSERT_EQ(lose["inputs"].size(), 2u);
  EXPECT_EQ(lose["inputs"][0]["direction"], "Up");
  EXPECT_EQ(lose["inputs"][1]["direction"], "Down");

  std::ofstream(folder.Path() / "9_4.lose.json") << "{\"scene\": \"9_4\", \"inputs\": []}";
  std::filesystem::remove(folder.Path() / "9_4.win.json");
  EXPECT_EQ(RunSolveProgram("--scripts " + (folder.Path() / "9_4.level").string()).exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "9_4.win.json"));
  EXPECT_EQ(ReadAll(folder.Path() / "9_4.lose.json"), "{\"scene\": \"9_4\", \"inputs\": []}");
}

TEST(SolveProgramTest, ALevelWithNoWinOrAMistakeFailsWithItsReason) {
  const testsupport::TempFolder folder("solve");
  const std::string shut = (folder.Path() / "shut.level").string();
  std::ofstream(shut) << "board\n  a-o-g-k\nend\nagent a right\ngoal g\nkey k 1\ndoor 1,0 g 1\n";
  const std::string wrong = (folder.Path() / "wrong.level").string();
  std::ofstream(wrong) << "board\n  a-o-g\nend\nagent a sideways\ngoal g\n";

  const SolveRun unwinnable = RunSolveProgram(SourcePath("data/levels/1_0.level") + " " + shut);
  EXPECT_EQ(unwinnable.exitCode, 1);
  EXPECT_NE(unwinnable.out.find("1_0: won in 9 moves"), std::string::npos) << unwinnable.out;
  EXPECT_NE(unwinnable.out.find("shut: no win: the goal is unreachable"), std::string::npos)
      << unwinnable.out;

  const SolveRun mistaken = RunSolveProgram(wrong);
  EXPECT_EQ(mistaken.exitCode, 2);
  EXPECT_NE(mistaken.out.find(wrong + ":4:9: "), std::string::npos) << mistaken.out;
  EXPECT_EQ(RunSolveProgram("").exitCode, 2);
}

}  // namespace
