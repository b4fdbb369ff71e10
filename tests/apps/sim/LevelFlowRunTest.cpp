// The level flow as the runner plays it: a win of 1_0, a click on the complete panel's Next, the
// loading screen holding 1_1 back for a second, and the open marker read by another process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// 1_0's shortest win, one direction every 3.5 seconds from 1.5 s on.
std::string WinningDirections() {
  const char* const ways[] = {"Right", "Right", "Right", "Up", "Up", "Up", "Left", "Left", "Left"};
  std::string options;
  double at = 1.5;
  for (const char* way : ways) {
    options += " --direction " + std::to_string(at) + ":" + way;
    at += 3.5;
  }
  return options;
}

// The game time of the log line that holds `text`, or a negative number without one.
double TimeOfLine(const std::string& out, const std::string& text) {
  const size_t found = out.find(text);
  if (found == std::string::npos) return -1;
  const size_t start = out.rfind('[', found);
  return std::atof(out.c_str() + out.find(' ', start) + 1);
}

TEST(LevelFlowRunTest, ClickingNextAfterAWinOpensTheNextLevelBehindTheLoadingScreen) {
  testsupport::TempFolder folder("sim-flow");
  const std::string store = (folder.Path() / "store.sqlite").string();
  const simtest::SimRun run = simtest::RunSimWithin(
      60, "run 1_0 --seconds 36" + WinningDirections() +
              " --click 33:Hud/EndCanvas/CompletePanel/NextButton --store '" + store + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const double won = TimeOfLine(run.out, "END LEVEL");
  const double next = TimeOfLine(run.out, "Sidestep: next level 1_1");
  const double in = TimeOfLine(run.out, "Sidestep: 1_1 comes in after");
  ASSERT_GT(won, 0) << run.out;
  ASSERT_GT(next, won) << "the won level waits for the click: " << run.out;
  EXPECT_GE(in - next, 1.0) << "the loading screen shows for a second at least: " << run.out;
  EXPECT_NE(run.out.find("SETUP LEVEL", run.out.find("comes in after")), std::string::npos) << "1_1 starts";
  EXPECT_EQ(simtest::FinalState(run.out).value("scene", ""), "1_1") << run.out;

  const auto reread = engine::SqlitePreferenceStore::Open({store, {}});
  EXPECT_EQ(reread->GetInt("1_1"), 3) << "1_1 is open in the level selection";
}

}  // namespace
