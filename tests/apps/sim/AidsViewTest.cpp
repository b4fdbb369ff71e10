// The terminal player's view of the level aids and its keypad keys: the open terminal's line with
// its targets, its keys named by the keyboard keys that press them and its status; the area with
// its inversion; the compass arrows; and the number row decoded as keypad presses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/common/AidsState.h"
#include "apps/sim/KeyDecoder.h"

namespace {

using sim::AidsState;
using sim::KeyCommand;

TEST(AidsViewTest, TheOpenTerminalTheInvertedAreaAndTheCompassEachGetALine) {
  AidsState state;
  sim::TerminalState terminal;
  terminal.open = true;
  terminal.targets = {"13", "4"};
  terminal.keys = {"16", "", "13", "8", "4", "7", "1", "2", "3", "5", "9"};  // key 2 hidden
  terminal.timer = 9.876f;
  terminal.status = "TIME DECREASE ON 2 SECONDS";
  state.terminal = terminal;
  state.area = sim::AreaState{2, true};
  state.hasCompass = true;
  state.compass = {"Right", "Up"};
  EXPECT_THAT(sim::AidsLines(state),
              testing::ElementsAre("== TERMINAL 9.88 s | match: 13 4 | keys: 1=16 3=13 4=8 5=4 6=7 7=1 8=2 9=3 "
                                   "0=5 -=9 | TIME DECREASE ON 2 SECONDS ==  (keys 1-9, 0, -)",
                                   "Area 2: controls inverted", "Compass: Right Up"));

  // A shut terminal, a node in no area and a hidden compass say nothing.
  state.terminal->open = false;
  state.area = sim::AreaState{0, false};
  state.compass.clear();
  EXPECT_THAT(sim::AidsLines(state), testing::IsEmpty());
}

TEST(AidsViewTest, TheNumberRowPressesTheKeypadsKeysOneToEleven) {
  sim::KeyDecoder decoder;
  std::vector<int> keys;
  for (const KeyCommand& command : decoder.Decode("1290-w")) {
    if (command.kind == KeyCommand::Kind::Keypad) keys.push_back(command.keypad);
  }
  EXPECT_THAT(keys, testing::ElementsAre(1, 2, 9, 10, 11));
  EXPECT_EQ(decoder.Decode("w").front().direction, "Up");
}

}  // namespace
