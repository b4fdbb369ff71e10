// The terminal's settings and the area boxes of a level source.
#include "tools/levelc/AidsEntries.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace levelc {
// Named rather than anonymous: the compiler's sources are built as one unit, where anonymous
// helpers of different files would meet.
namespace aidsentries {

// from_chars skips no spaces and takes no plus sign, but does take a minus, so callers check the
// range. The end test refuses trailing text such as "12a", and a number too big for an int comes
// back as an error.
bool WholeNumber(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// strtof also reads "inf" and "nan" and turns an overflow such as "1e99" into infinity; isfinite
// refuses all three. `out` is written even when the answer is false.
bool FiniteNumber(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

std::string Count(int value) { return std::to_string(value); }

}  // namespace aidsentries

using namespace aidsentries;

// The settings may come in any order, and a repeated one takes its last value. One that is not
// given keeps what `terminal` held on entry. After an error `terminal` may be partly changed.
std::optional<LevelError> AidsEntries::ReadTerminalSettings(const std::vector<EntryWord>& words,
                                                            TerminalEntry& terminal) {
  for (const EntryWord& word : words) {
    const size_t equals = word.text.find('=');
    const std::string name = word.text.substr(0, equals);
    // Without an '=' the name is the whole word, so a bare "time" would pass as a name; the npos
    // test is what refuses it.
    if (equals == std::string::npos || (name != "time" && name != "targets" && name != "keys")) {
      return LevelError{word.position, "the terminal is set by time=SECONDS, targets=N and keys=N"};
    }
    // For "keys=7" at column 10 the value is "7" at column 15. "keys=" gives an empty value, which
    // both number readers refuse.
    const std::string value = word.text.substr(equals + 1);
    // The names are plain ASCII, so the value starts one column after the '='.
    const SourcePosition valueAt{word.position.line, word.position.column + static_cast<int>(name.size()) + 1};
    if (name == "time") {
      if (!FiniteNumber(value, terminal.seconds) || terminal.seconds < kMinSeconds || terminal.seconds > kMaxSeconds)
        return LevelError{valueAt, "the terminal's time is a number of seconds from 5 to 300"};
      continue;
    }
    int number = 0;
    // Zero and negative counts pass here and are caught after the loop.
    if (!WholeNumber(value, number)) return LevelError{valueAt, "the number of " + name + " is a whole number"};
    (name == "targets" ? terminal.targets : terminal.keys) = number;
  }
  // The counts are checked once all words are read, since the keys are measured against the
  // targets and either may come first. These errors point at the entry, as a wrong count may not
  // stem from any one word.
  const SourcePosition entry = terminal.position;
  if (terminal.targets < 1 || terminal.targets > kMaxTargets)
    return LevelError{entry, "the terminal shows 1 to " + Count(kMaxTargets) + " targets, not " + Count(terminal.targets)};
  // The targets are known to be at least 1 by now, so this also refuses zero or negative keys.
  if (terminal.keys < terminal.targets)
    return LevelError{entry, "the keypad needs a key for each of the " + Count(terminal.targets) + " targets, and has " +
                                 Count(terminal.keys)};
  if (terminal.keys > kMaxKeys) {
    return LevelError{entry, "the keypad has at most " + Count(kMaxKeys) +
                                 " keys: its extra numbers are drawn without repeats from 1 to 11"};
  }
  return std::nullopt;
}

std::optional<LevelError> AidsEntries::ReadAreaView(const EntryWord& word, AreaEntry& area) {
  int number = 0;
  if (!WholeNumber(word.text, number) || number < 1 || number > kAreas)
    return LevelError{word.position, "an area's number is from 1 to 5, as its viewpoint's"};
  // The source counts areas from 1 and the view from 0, so "3" is stored as 2. Messages add the 1
  // back.
  area.view = number - 1;
  return std::nullopt;
}

// area.view must be set before this call, as it picks the earlier boxes to compare with.
std::optional<LevelError> AidsEntries::ReadAreaFlags(const std::vector<EntryWord>& words, AreaEntry& area,
                                                     const std::vector<AreaEntry>& earlier) {
  if (words.size() > 1) return LevelError{words[1].position, "an area ends with its corners and 'invert'"};
  if (words.size() == 1) {
    if (words[0].text != "invert")
      return LevelError{words[0].position, "after an area's corners only 'invert' may follow"};
    area.invert = true;
  }
  // Comparing with the first earlier box of the same area is enough as long as each box passed
  // this check before joining `earlier`, since those then agree among themselves.
  const auto same = std::find_if(earlier.begin(), earlier.end(),
                                 [&area](const AreaEntry& other) { return other.view == area.view; });
  if (same != earlier.end() && same->invert != area.invert) {
    return LevelError{area.position, "area " + Count(area.view + 1) + " is " + (same->invert ? "" : "not ") +
                                         "inverted at line " + Count(same->position.line) +
                                         ": every box of one area inverts the controls alike"};
  }
  return std::nullopt;
}

std::optional<LevelError> AidsEntries::CheckAreaHoldsNodes(const LevelSource& level, const AreaEntry& area) {
  // The corners may be given in either order and both belong to the box: from column 3, row 1 to
  // column 1, row 2 covers six places. A single node among them is enough.
  for (int column = std::min(area.from.column, area.to.column); column <= std::max(area.from.column, area.to.column);
       ++column) {
    for (int row = std::min(area.from.row, area.to.row); row <= std::max(area.from.row, area.to.row); ++row) {
      if (level.NodeAt({column, row}) != nullptr) return std::nullopt;
    }
  }
  return LevelError{area.position, "the area's box holds no node"};
}

// The goal, the cameras and the terminal are compared with each other, so all of them must have
// been read into the level before this runs. A level without a terminal passes.
std::optional<LevelError> AidsEntries::CheckTerminal(const LevelSource& level) {
  if (!level.terminal) return std::nullopt;
  // Ending a move there would win the level and open the panel at once.
  if (level.terminal->at == level.goal)
    return LevelError{level.terminal->position, "the terminal stands on the goal"};
  if (!level.cameras.empty()) return std::nullopt;
  return LevelError{level.terminal->position,
                    "the terminal breaks the security cameras, and the level has none: add a 'camera' entry"};
}

}  // namespace levelc
