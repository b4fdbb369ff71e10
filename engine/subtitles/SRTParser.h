// Reads SubRip (.srt) subtitle text into timed entries and hands them out as a cut-scene's clock runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One timed subtitle; times are seconds from the start of the cut-scene.
struct SubtitleBlock {
  std::int32_t Index = 0;
  double Length = 0.0;  // To - From
  double From = 0.0;
  double To = 0.0;
  std::string Text;
};

// A SubRip file is blocks of: an index line, a "00:01:02,500 --> 00:01:04,000" time line, and
// text lines up to an empty line. Text lines of one block are joined with no separator, since
// the cut-scene labels wrap the text themselves. Unreadable parts are skipped with one warning
// each, naming the line; nothing in the text can make the reader fail.
class SRTParser {
public:
  using WarnSink = std::function<void(std::string_view)>;

  // Warnings go to `warn`, or to stderr when it is empty.
  explicit SRTParser(WarnSink warn = {});

  // Replaces the entries with those read from `text`; no text logs "Subtitle file is null".
  void Load(std::optional<std::string_view> text);

  // The entry to show at `time`: nullptr once every entry has ended, the blank entry before the
  // next one starts. Drops at most one ended entry per call, so the caller asks every frame.
  const SubtitleBlock* GetForTime(double time);

  // The entries not yet dropped by GetForTime, in file order.
  std::span<const SubtitleBlock> Remaining() const;

  // The shared entry (index 0, times 0, no text) that stands for "no subtitle right now".
  static const SubtitleBlock& BlankEntry();

private:
  // Joins the text lines from `i` up to an empty line or the next block; leaves `i` after them.
  std::string ReadText(const std::vector<std::string_view>& lines, std::size_t& i) const;
  void Warn(std::size_t lineNumber, std::string_view message) const;

  WarnSink m_warn;
  std::vector<SubtitleBlock> m_blocks;
  std::size_t m_next = 0;  // first entry not yet dropped; entries stay put so pointers stay valid
};

}  // namespace engine
