// The shipped levels with a dialogue: their winning scripts, played by the runner, show the
// ghost's line with the ghost's and the hero's names filled in, once, and still win.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/sim/SimProcess.h"

namespace {

struct DialogueLevel {
  const char* key;
  const char* ghost;
  const char* line;
};

class DialogueLevelTest : public ::testing::TestWithParam<DialogueLevel> {};

TEST_P(DialogueLevelTest, TheWinningScriptShowsTheGhostsLineWithBothNames) {
  const DialogueLevel& level = GetParam();
  const simtest::SimRun run =
      simtest::RunSim("script " + simtest::SourcePath("data/levels/") + level.key + ".win.json");
  ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  const size_t shown = run.out.find(level.line);
  ASSERT_NE(shown, std::string::npos) << run.out.substr(0, 3000);
  EXPECT_EQ(run.out.find(level.line, shown + 1), std::string::npos) << "a pacing ghost logs its line once";
  EXPECT_EQ(run.out.find("{ghostName}"), std::string::npos);
  EXPECT_EQ(run.out.find("{heroName}"), std::string::npos);
  EXPECT_NE(run.out.find("END LEVEL"), std::string::npos) << "the dialogue changes nothing of the play";
  // The runner's JSON names the ghost walking beside the board.
  EXPECT_NE(run.out.find("\"ghostName\": \"" + std::string(level.ghost) + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DialogueLevelTest,
    ::testing::Values(
        DialogueLevel{"1_2", "Franky",
                      "DIALOG NPC_1_DIALOG_1: Franky: Psst, Max! The walker turns back at each end of its "
                      "corridor. Wait in the loop below."},
        DialogueLevel{"1_4", "Casper",
                      "DIALOG NPC_2_DIALOG_1: Casper: Max, one key opens both doors. Keep out of the "
                      "guard's sight."}),
    [](const ::testing::TestParamInfo<DialogueLevel>& row) { return std::string("Level") + row.param.key; });

}  // namespace
