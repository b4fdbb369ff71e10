// Reads SubRip (.srt) subtitle text into timed entries and hands them out as a cut-scene's clock runs.
#include "engine/subtitles/SRTParser.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

// Splits subtitle text into line views, which Load walks with one running position: an index line,
// a time line, then the text that ReadText gathers. The views point into the caller's text and are
// used only during Load, while each block keeps its own copy of the words. GetForTime then moves
// m_next forward through the blocks as time passes. Dropped blocks do not come back until the next
// Load, so the times asked for should not run backwards.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kArrow = "-->";
constexpr std::size_t kMaxFractionDigits = 9;
// Nine digits of hours times 3600 stay below 3.6e12, which fits easily in the int64_t sum in
// ParseTime.
constexpr std::size_t kMaxHourDigits = 9;

struct TimeRange {
  double from = 0.0;
  double to = 0.0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// Lines end at CR LF, CR or LF, so files saved on any system read the same.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF has to count as one line end; otherwise an empty line would appear after each line and
    // cut every text short.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without a line end is kept, and a final line end adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The whole trimmed line has to be a number that fits 32 bits: " 12 " gives 12, while "12a" and an
// empty line give nothing.
std::optional<std::int32_t> ParseIndex(std::string_view line) {
  const std::string_view digits = Trim(line);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Reads 1 to `maxDigits` decimal digits from the front of `text`.
std::optional<std::int64_t> TakeDigits(std::string_view& text, std::size_t maxDigits) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  // Too many digits are refused rather than cut off, and the text is left untouched on failure.
  if (count == 0 || count > maxDigits) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(count);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// hours:minutes:seconds with an optional fraction after "," (or "."), as seconds.
std::optional<double> ParseTime(std::string_view text) {
  const auto hours = TakeDigits(text, kMaxHourDigits);
  if (!hours || !TakeChar(text, ':')) return std::nullopt;
  // One digit is enough, so "1:2:3" reads as 3723 seconds.
  const auto minutes = TakeDigits(text, 2);
  if (!minutes || *minutes >= 60 || !TakeChar(text, ':')) return std::nullopt;
  const auto seconds = TakeDigits(text, 2);
  if (!seconds || *seconds >= 60) return std::nullopt;
  double fraction = 0.0;
  if (TakeChar(text, ',') || TakeChar(text, '.')) {
    const std::size_t before = text.size();
    const auto digits = TakeDigits(text, kMaxFractionDigits);
    if (!digits) return std::nullopt;
    // The scale grows by ten for each digit taken, which keeps leading zeros: ",5" is 5 / 10 and
    // ",050" is 50 / 1000.
    double scale = 1.0;
    for (std::size_t i = text.size(); i < before; ++i) scale *= 10.0;
    fraction = static_cast<double>(*digits) / scale;
  }
  if (!text.empty()) return std::nullopt;
  return static_cast<double>(*hours * 3600 + *minutes * 60 + *seconds) + fraction;
}

// "start --> end"; anything after the end time (position hints some editors write) is ignored.
std::optional<TimeRange> ParseTimeLine(std::string_view line) {
  const std::size_t arrow = line.find(kArrow);
  if (arrow == std::string_view::npos) return std::nullopt;
  std::string_view end = Trim(line.substr(arrow + kArrow.size()));
  std::size_t endLength = 0;
  while (endLength < end.size() && !IsSpace(end[endLength])) ++endLength;
  end = end.substr(0, endLength);
  const auto from = ParseTime(Trim(line.substr(0, arrow)));
  const auto to = ParseTime(end);
  if (!from || !to) return std::nullopt;
  return TimeRange{*from, *to};
}

// A block that follows the previous one without the empty line between them.
bool StartsBlock(const std::vector<std::string_view>& lines, std::size_t i) {
  // Both lines are needed, so a spoken line that is just "42" remains text unless a time line
  // follows it.
  return i + 1 < lines.size() && ParseIndex(lines[i]) && ParseTimeLine(lines[i + 1]);
}

}  // namespace

SRTParser::SRTParser(WarnSink warn) : m_warn(std::move(warn)) {
  if (!m_warn) {
    m_warn = [](std::string_view line) {
      // A string_view need not end in a null character, so its length is passed as the precision.
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
  }
}

void SRTParser::Load(std::optional<std::string_view> text) {
  // This ends the life of entries handed out earlier by GetForTime, except the shared blank one.
  m_blocks.clear();
  m_next = 0;
  if (!text) {
    m_warn("Subtitle file is null");
    return;
  }
  std::string_view body = *text;
  if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = SplitLines(body);

  // One warning per stretch of unreadable lines, not one per line of junk.
  bool inJunk = false;
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::optional<std::int32_t> index = ParseIndex(lines[i]);
    if (!index) {
      if (!inJunk && !IsBlank(lines[i])) {
        Warn(i + 1, "no subtitle index; skipped up to the next block");
        inJunk = true;
      }
      ++i;
      continue;
    }
    if (i + 1 >= lines.size()) {
      Warn(i + 1, "subtitle index with no time line; skipped");
      break;
    }
    const std::optional<TimeRange> times = ParseTimeLine(lines[i + 1]);
    if (!times) {
      // The line after the index is read again as a possible index: a stray number line does not
      // cost the block after it.
      Warn(i + 2, "bad time line; block skipped");
      inJunk = true;
      ++i;
      continue;
    }
    // Kept for the later warning, since i moves on; i counts from 0 and the reported lines from 1.
    const std::size_t timeLine = i + 2;
    i += 2;
    std::string blockText = ReadText(lines, i);
    inJunk = false;
    // Equal times pass and give an entry of length 0.
    if (times->to < times->from) {
      Warn(timeLine, "subtitle ends before it starts; block skipped");
      continue;
    }
    m_blocks.push_back(SubtitleBlock{*index, times->to - times->from, times->from, times->to, std::move(blockText)});
  }
}

std::string SRTParser::ReadText(const std::vector<std::string_view>& lines, std::size_t& i) const {
  std::string text;
  while (i < lines.size() && !IsBlank(lines[i])) {
    // Leaves i on the index line, so Load reads the new block next.
    if (StartsBlock(lines, i)) {
      Warn(i + 1, "no empty line before this block");
      break;
    }
    text += lines[i];
    ++i;
  }
  return text;
}

// An entry shows from From up to but not including To. With entries ending at 2 and 4, a first
// call at time 5 drops one and returns the second, provided it has started; the next call returns
// nullptr.
const SubtitleBlock* SRTParser::GetForTime(double time) {
  if (m_next >= m_blocks.size()) return nullptr;
  if (m_blocks[m_next].To <= time) {
    ++m_next;
    if (m_next >= m_blocks.size()) return nullptr;
  }
  const SubtitleBlock& first = m_blocks[m_next];
  if (first.From > time) return &BlankEntry();
  return &first;
}

std::span<const SubtitleBlock> SRTParser::Remaining() const {
  // m_next does not pass the number of blocks, so this is an empty span at the end.
  return std::span<const SubtitleBlock>(m_blocks).subspan(m_next);
}

const SubtitleBlock& SRTParser::BlankEntry() {
  static const SubtitleBlock kBlank{};
  return kBlank;
}

void SRTParser::Warn(std::size_t lineNumber, std::string_view message) const {
  m_warn("Subtitles, line " + std::to_string(lineNumber) + ": " + std::string(message));
}

}  // namespace engine
