// A compiled board far bigger than any shipped level loads with the game's types and plays its
// first frames: every object of its scene has an id of its own, whatever the board's size.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/board/Node.h"
#include "tests/tools/levelc/CompiledLevel.h"
#include "tests/tools/levelc/GridLevel.h"

namespace {

TEST(BigLevel, TwoThousandNodesLoadAndPlay) {
  levelctest::CompiledLevel level;
  // 50 x 40 nodes: the nodes' ids alone run past the crates' usual hundred.
  ASSERT_EQ(level.Compile(levelctest::GridLevelSource(50, 40), "9_9"), "");
  ASSERT_TRUE(level.Load()) << (engine::Log::Texts().empty() ? "" : engine::Log::Texts().front());
  EXPECT_EQ(level.World().FindComponents<game::Node>().size(), 2000u);

  level.Host().RunFrames(10);
  for (const engine::LogLine& line : engine::Log::Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
}

}  // namespace
