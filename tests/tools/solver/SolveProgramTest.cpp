// sidestep-solve as a level author runs it: its report on a shipped level, and its exit status
// for a level with no win and for a source with a mistake.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
      "the win 2\n");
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
