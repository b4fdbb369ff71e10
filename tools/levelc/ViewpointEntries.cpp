// Reading the viewpoint and top view entries, with the compiler's messages for each mistake.
#include "tools/levelc/ViewpointEntries.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace levelc {
namespace {

using Failure = std::optional<LevelError>;

// The messages in ReadArea spell out 1 to 5, and the tilt message in ReadOption spells out 20 to
// 90, so a change to these limits needs those texts changed too.
constexpr int kAreaCount = 5;
constexpr float kLowestTilt = 20;
constexpr float kHighestTilt = 90;

LevelError EntryError(SourcePosition position, std::string message) { return {position, std::move(message)}; }

// A finite number: "nan" and "inf" would leave the camera nowhere.
bool ParseNumber(const std::string& text, float& out) {
  // The end pointer must reach the end of the text, which refuses "12x". Empty text needs its own
  // test because there the end equals the start, and a value too large, such as 1e50, comes back
  // as infinity and fails the finite test.
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

SourcePosition After(const EntryWord& word, size_t characters) {
  return {word.position.line, word.position.column + static_cast<int>(characters)};
}

// Area 0 stands for the top view throughout these functions, since the area of a real viewpoint
// starts at 1.
std::string Named(const ViewpointEntry& entry) {
  return entry.area == 0 ? "the top view" : "area " + std::to_string(entry.area) + "'s viewpoint";
}

Failure ReadArea(const std::vector<EntryWord>& words, ViewpointEntry& entry) {
  if (words.size() < 2) {
    // No word exists to point at, so the error points one space past the keyword: with "viewpoint"
    // at column 1 that is column 11.
    return EntryError(After(words[0], words[0].text.size() + 1), "'viewpoint' needs its area, a number from 1 to 5");
  }
  const std::string& text = words[1].text;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), entry.area);
  // The whole word must be digits in range: "3a" stops early, and "+3" fails because from_chars
  // takes no plus sign.
  if (error != std::errc() || end != text.data() + text.size() || entry.area < 1 || entry.area > kAreaCount) {
    return EntryError(words[1].position, "'" + text + "' is no area: a viewpoint's area is a number from 1 to 5");
  }
  return std::nullopt;
}

Failure ReadFrame(const EntryWord& word, const std::string& value, ViewpointEntry& entry, const NodeResolver& nodeOf) {
  const size_t colon = value.find(':');
  const SourcePosition valueAt = After(word, 6);  // past "frame="
  if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) {
    return EntryError(valueAt, "a frame is two corner nodes, NODE:NODE");
  }
  const EntryWord from{value.substr(0, colon), valueAt};
  // For "frame=A3:C5" at column 20 the value starts at column 26 and the second node at 20 + 6 + 2
  // + 1 = 29, so a resolver's error can point at the node itself.
  const EntryWord to{value.substr(colon + 1), After(word, 6 + colon + 1)};
  if (Failure failure = nodeOf(from, entry.frameFrom)) return failure;
  if (Failure failure = nodeOf(to, entry.frameTo)) return failure;
  // Cleared only after both corners resolve; the caller's single-node test looks at the corners
  // only when this is false.
  entry.wholeBoard = false;
  return std::nullopt;
}

// A turn is stored from 0 up to but not including 360: -90 becomes 270 and 450 becomes 90. A tilt
// outside its range is refused, not clamped.
Failure ReadOption(const EntryWord& word, ViewpointEntry& entry, const NodeResolver& nodeOf) {
  const size_t equals = word.text.find('=');
  const std::string name = word.text.substr(0, equals);
  const bool known = name == "turn" || name == "frame" || (name == "tilt" && entry.area != 0);
  // Without an equals sign the name is the whole word, so a bare "turn" would count as known; the
  // first test refuses it.
  if (equals == std::string::npos || !known) {
    return EntryError(word.position, entry.area == 0
                                      ? "the top view looks straight down: it is set by turn=DEGREES and frame=NODE:NODE"
                                      : "a viewpoint is set by tilt=DEGREES, turn=DEGREES and frame=NODE:NODE");
  }
  const std::string value = word.text.substr(equals + 1);
  if (name == "frame") return ReadFrame(word, value, entry, nodeOf);
  const SourcePosition valueAt = After(word, name.size() + 1);
  float number = 0;
  if (!ParseNumber(value, number)) {
    return EntryError(valueAt, "'" + value + "' is no number: the " + name + " is a finite number of degrees");
  }
  if (name == "tilt") {
    if (number < kLowestTilt || number > kHighestTilt) return EntryError(valueAt, "the tilt is from 20 to 90 degrees");
    entry.tilt = number;
    return std::nullopt;
  }
  // Any turn is a direction; it is kept within one turn so two ways of writing it compile alike.
  entry.turn = std::fmod(std::fmod(number, 360.0f) + 360.0f, 360.0f);
  return std::nullopt;
}

}  // namespace

// The caller passes at least the keyword, and one other than "viewpoint" is read as the top view.
// The entry is built in a local and stored last, so a failed line adds nothing to the level.
std::optional<LevelError> ReadViewpointEntry(const std::vector<EntryWord>& words, LevelSource& level,
                                             const NodeResolver& nodeOf) {
  ViewpointEntry entry;
  entry.position = words[0].position;
  size_t first = 1;
  if (words[0].text == "viewpoint") {
    if (Failure failure = ReadArea(words, entry)) return failure;
    first = 2;
  }
  // The duplicate check runs before the options are read, so a repeated area is reported ahead of
  // mistakes in its options.
  for (const ViewpointEntry& earlier : level.viewpoints) {
    if (earlier.area == entry.area) {
      return EntryError(entry.position, "a second entry for " + Named(entry) + ": the first is at line " +
                                         std::to_string(earlier.position.line));
    }
  }
  for (size_t i = first; i < words.size(); ++i) {
    if (Failure failure = ReadOption(words[i], entry, nodeOf)) return failure;
  }
  // A line of nodes is a fine thing to frame; a single node frames nothing to speak of.
  if (!entry.wholeBoard && entry.frameFrom == entry.frameTo) {
    return EntryError(entry.position, Named(entry) + " frames a single node: name two different corner nodes");
  }
  level.viewpoints.push_back(entry);
  return std::nullopt;
}

}  // namespace levelc
