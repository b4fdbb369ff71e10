// The soak's log: a refused step's line is expected at either level, any other warning is a
// fault kept with its frame, and other information lines are no concern.
#include "tests/soak/LogWatch.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

TEST(LogWatchTest, OnlyWarningsOtherThanARefusedStepAreFaults) {
  LogWatch watch;
  engine::Log::SetClock(42, 0.7);
  engine::Log::Info("MOVER Error: current Node not connected to target Node");
  engine::Log::Warning("MOVER Error: current Node not connected to target Node");
  engine::Log::Info("SceneManager: loaded 1_0");
  engine::Log::Warning("CAMERA Error: Camera01 (EnemyCamera) has no headings; it watches nothing");
  EXPECT_EQ(watch.RefusedSteps(), 2);
  EXPECT_EQ(watch.UnexpectedWarnings(), 1);
  ASSERT_EQ(watch.FirstUnexpected().size(), 1u);
  EXPECT_EQ(watch.FirstUnexpected()[0],
            "frame 42: CAMERA Error: Camera01 (EnemyCamera) has no headings; it watches nothing");
}

TEST(LogWatchTest, KeepsTheFirstFewWarningsAndCountsThemAll) {
  LogWatch watch;
  for (int i = 0; i < 25; ++i) engine::Log::Warning("ENEMYMOVER Error: number ", i);
  EXPECT_EQ(watch.UnexpectedWarnings(), 25);
  ASSERT_EQ(watch.FirstUnexpected().size(), LogWatch::kKeptLines);
  EXPECT_NE(watch.FirstUnexpected().back().find("number 9"), std::string::npos);
}

}  // namespace
}  // namespace soak
