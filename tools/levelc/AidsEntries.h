// Reads the entries of the level aids: the terminal's minigame settings and the area boxes. The
// level parser finds their nodes and hands the rest of each entry here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelc/ViewpointEntries.h"

namespace levelc {

class AidsEntries {
 public:
  // The countdown's range in seconds, the targets' count and the keypad's size. A keypad holds
  // every target and extra numbers drawn without repeats from 1 to 11 (0 is never drawn: the
  // keypad's own undrawn buttons hold it while the draw runs), so 11 keys always leave enough.
  static constexpr float kMinSeconds = 5;
  static constexpr float kMaxSeconds = 300;
  static constexpr int kMaxTargets = 6;
  static constexpr int kMaxKeys = 11;
  // Areas 1 to 5, each seen from its own viewpoint (the camera's `viewpoint` entry of that number).
  static constexpr int kAreas = 5;

  // "time=SECONDS targets=N keys=N", each optional, in any order.
  static std::optional<LevelError> ReadTerminalSettings(const std::vector<EntryWord>& words,
                                                        TerminalEntry& terminal);
  // The area's number, 1 to 5; its viewpoint index is one less.
  static std::optional<LevelError> ReadAreaView(const EntryWord& word, AreaEntry& area);
  // The optional "invert" after the corners; every box of one area must agree on it.
  static std::optional<LevelError> ReadAreaFlags(const std::vector<EntryWord>& words, AreaEntry& area,
                                                 const std::vector<AreaEntry>& earlier);
  // A box that covers no node serves nothing.
  static std::optional<LevelError> CheckAreaHoldsNodes(const LevelSource& level, const AreaEntry& area);
  // A terminal breaks the level's security cameras, so a level with one needs one; it stands
  // off the goal.
  static std::optional<LevelError> CheckTerminal(const LevelSource& level);
};

}  // namespace levelc
