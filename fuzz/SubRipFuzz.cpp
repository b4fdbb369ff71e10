// Fuzz target: any bytes as a subtitle file; the reader must neither crash nor hand out an entry out of time.
#include "engine/subtitles/SRTParser.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// An entry given for `time` has started and the blank entry stands only before the next start.
void CheckEntryForTime(const engine::SRTParser& parser, const engine::SubtitleBlock* entry, double time) {
  if (entry == nullptr) {
    Check(parser.Remaining().empty());
    return;
  }
  Check(!parser.Remaining().empty());
  const engine::SubtitleBlock& first = parser.Remaining().front();
  if (entry == &engine::SRTParser::BlankEntry()) {
    Check(first.From > time);
  } else {
    Check(entry == &first && first.From <= time);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SRTParser parser([](std::string_view warning) { Check(!warning.empty()); });
  parser.Load(text);

  std::vector<double> times;
  for (const engine::SubtitleBlock& block : parser.Remaining()) {
    Check(block.From >= 0.0 && block.To >= block.From && block.Length == block.To - block.From);
    times.push_back(block.From);
    times.push_back(block.To);
  }
  const std::size_t count = parser.Remaining().size();
  for (const double time : times) CheckEntryForTime(parser, parser.GetForTime(time), time);

  // Far past the end every call drops one entry, so the reader runs dry within `count` + 1 calls.
  constexpr double kLate = std::numeric_limits<double>::max();
  std::size_t calls = 0;
  for (const engine::SubtitleBlock* entry = parser.GetForTime(kLate); entry != nullptr;
       entry = parser.GetForTime(kLate)) {
    CheckEntryForTime(parser, entry, kLate);
    Check(++calls <= count);
  }
  Check(parser.Remaining().empty());
  return 0;
}
