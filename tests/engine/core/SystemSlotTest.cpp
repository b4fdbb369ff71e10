// Frame slots: systems added while their own slot runs, as a module made on first use is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;

struct SlotState {
  engine::World world;
  std::vector<std::string> calls;
  bool added = false;
};

TEST(SystemSlotTest, ASystemAddedWhileItsSlotRunsStartsWithTheNextFrame) {
  SlotState state;
  // One small capture, so the system sits inside its std::function and would move with it.
  state.world.AddSystem(engine::FrameSlot::Animation, [&state] {
    state.calls.push_back("first");
    if (state.added) return;
    state.added = true;
    // Enough additions to move any growing storage while this system is still running.
    for (int i = 0; i < 8; ++i) {
      state.world.AddSystem(engine::FrameSlot::Animation,
                            [&state, i] { state.calls.push_back("added " + std::to_string(i)); });
    }
    state.calls.push_back("first again");
  });
  state.world.AddSystem(engine::FrameSlot::Animation, [&state] { state.calls.push_back("second"); });
  state.world.Step(1.0f / 60.0f);
  EXPECT_THAT(state.calls, ElementsAre("first", "first again", "second"));
  state.calls.clear();
  state.world.Step(1.0f / 60.0f);
  EXPECT_THAT(state.calls, ElementsAre("first", "second", "added 0", "added 1", "added 2", "added 3", "added 4",
                                       "added 5", "added 6", "added 7"));
}

}  // namespace
}  // namespace coretest
