// A TrueType font read with stb_truetype: metrics, text measuring, line wrapping and glyph layout.
#include "engine/font/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/WholeFile.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/font/Utf8.h"

// The implementation is compiled here and kept private to this file, so another library that
// also builds stb_truetype cannot clash with it at link time.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

// Code points below this (Latin, Greek, Cyrillic) have their glyph and advance looked up once
// at load, since measuring runs over them for every label on every layout.
constexpr char32_t kCommonCodePoints = 0x500;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr float kOverflowTolerance = 0.01f;  // pixels; sums of float advances are not exact
constexpr std::size_t kTableRecordSize = 16;
constexpr std::size_t kDirectoryHeaderSize = 12;

struct GlyphEntry {
  int glyph = 0;  // 0 is the font's "missing" glyph
  int advance = 0;  // font units
};

struct TableRecord {
  std::size_t offset = 0;
  std::size_t length = 0;
};

void Warn(const Font::WarnSink& warn, const std::string& line) {
  if (warn) {
    warn(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

std::uint32_t ReadU16(const std::vector<std::uint8_t>& data, std::size_t at) {
  return (std::uint32_t{data[at]} << 8) | data[at + 1];
}

std::uint32_t ReadU32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return (ReadU16(data, at) << 16) | ReadU16(data, at + 2);
}

// Characters below the space (and DEL) take no room and draw nothing: a stray tab or carriage
// return in a translation must not show as a box.
bool IsControl(char32_t codePoint) { return codePoint < U' ' || codePoint == 0x7F; }

// The next paragraph of `text` from `pos`: up to '\n' (a "\r\n" ending counts as one), moving
// `pos` past the break.
std::string_view NextParagraph(std::string_view text, std::size_t& pos) {
  const std::size_t newline = text.find('\n', pos);
  const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
  std::string_view paragraph = text.substr(pos, end - pos);
  if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
  pos = end + 1;
  return paragraph;
}

float AlignOffset(HorizontalAlign align, float boxWidth, float lineWidth) {
  switch (align) {
    case HorizontalAlign::Left:
      return 0;
    case HorizontalAlign::Center:
      return (boxWidth - lineWidth) / 2;
    case HorizontalAlign::Right:
      return boxWidth - lineWidth;
  }
  return 0;
}

// Finds the table directory entry `tag`; none when absent.
std::optional<TableRecord> FindTable(const std::vector<std::uint8_t>& data, std::size_t directory,
                                     std::string_view tag) {
  const std::size_t count = ReadU16(data, directory + 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = directory + kDirectoryHeaderSize + i * kTableRecordSize;
    if (std::equal(tag.begin(), tag.end(), data.begin() + static_cast<std::ptrdiff_t>(record))) {
      return TableRecord{ReadU32(data, record + 8), ReadU32(data, record + 12)};
    }
  }
  return std::nullopt;
}

// stb_truetype trusts every offset in the file. Checking the table directory and the fixed-size
// tables first turns a truncated download or a file that is no font into a refusal instead of a
// read past the end of the buffer. (A font crafted to mislead could still get further, which is
// why fonts come only from the game's own data.) Gives the reason for a refusal, or none.
std::optional<std::string> CheckFontFile(const std::vector<std::uint8_t>& data) {
  if (data.size() < kDirectoryHeaderSize + kTableRecordSize) return "too short";
  const int start = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (start < 0) return "not a TrueType or OpenType file";
  const auto directory = static_cast<std::size_t>(start);
  if (directory + kDirectoryHeaderSize > data.size()) return "table directory past the end";
  const std::size_t count = ReadU16(data, directory + 4);
  if (directory + kDirectoryHeaderSize + count * kTableRecordSize > data.size()) return "table directory past the end";
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = directory + kDirectoryHeaderSize + i * kTableRecordSize;
    const std::uint64_t tableEnd = std::uint64_t{ReadU32(data, record + 8)} + ReadU32(data, record + 12);
    if (tableEnd > data.size()) return "a table runs past the end (truncated file?)";
  }
  const std::pair<std::string_view, std::size_t> fixedTables[] = {{"head", 54}, {"hhea", 36}, {"maxp", 6}};
  for (const auto& [tag, minLength] : fixedTables) {
    const std::optional<TableRecord> table = FindTable(data, directory, tag);
    if (!table || table->length < minLength) return "no usable '" + std::string(tag) + "' table";
  }
  return std::nullopt;
}

// Where a line that starts at chars[start] ends, and where the next one starts.
struct LineEnd {
  std::size_t end = 0;
  std::size_t next = 0;
};

float RunWidth(const auto& chars, std::size_t begin, std::size_t end) {
  if (begin >= end) return 0;
  return chars[end - 1].pen + chars[end - 1].advance - chars[begin].pen;
}

// Greedy line filling: spaces never push a line over (they hang at a break and are dropped), a
// break goes after the last word that fits, and a word too long for a line of its own is split
// before the character that does not fit. A line keeps at least one character, so this ends.
LineEnd FindLineEnd(const auto& chars, std::size_t start, float maxWidth) {
  std::optional<std::size_t> spaceRun;  // first space after the line's latest word
  for (std::size_t i = start; i < chars.size(); ++i) {
    if (chars[i].codePoint == U' ') {
      if (i > start && chars[i - 1].codePoint != U' ') spaceRun = i;
      continue;
    }
    // Written so that a NaN width never breaks.
    if (i == start || !(RunWidth(chars, start, i + 1) > maxWidth)) continue;
    if (!spaceRun) return {i, i};
    std::size_t next = *spaceRun;
    while (chars[next].codePoint == U' ') ++next;
    return {*spaceRun, next};
  }
  return {chars.size(), chars.size()};
}

// Sets `quad` to the glyph's outline box from its pen on the baseline; false for a blank glyph.
bool PlaceOutline(const stbtt_fontinfo& info, int glyph, float scale, GlyphQuad& quad) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (stbtt_IsGlyphEmpty(&info, glyph) || !stbtt_GetGlyphBox(&info, glyph, &x0, &y0, &x1, &y1)) return false;
  quad.x = static_cast<float>(x0) * scale;
  quad.y = -static_cast<float>(y1) * scale;  // the font's y runs up, the layout's down
  quad.width = static_cast<float>(x1 - x0) * scale;
  quad.height = static_cast<float>(y1 - y0) * scale;
  return true;
}

// Sets `quad` to the glyph's atlas cell, scaled to `pixelSize`, from its pen on the baseline;
// false for a blank glyph.
bool PlaceAtlasCell(GlyphAtlas& atlas, char32_t codePoint, float pixelSize, GlyphQuad& quad) {
  const AtlasGlyph& cell = atlas.GetGlyph(codePoint);
  if (cell.width == 0 || cell.height == 0) return false;
  const float scale = pixelSize / atlas.GlyphSize();
  quad.x = cell.offsetX * scale;
  quad.y = cell.offsetY * scale;
  quad.width = static_cast<float>(cell.width) * scale;
  quad.height = static_cast<float>(cell.height) * scale;
  const auto width = static_cast<float>(atlas.Width());
  const auto height = static_cast<float>(atlas.Height());
  quad.u0 = static_cast<float>(cell.x) / width;
  quad.v0 = static_cast<float>(cell.y) / height;
  quad.u1 = static_cast<float>(cell.x + cell.width) / width;
  quad.v1 = static_cast<float>(cell.y + cell.height) / height;
  return true;
}

}  // namespace

struct Font::Face {
  std::vector<std::uint8_t> data;  // never resized after loading: `info` points into it
  stbtt_fontinfo info{};
  int unitsPerEm = 0;
  int ascent = 0;  // font units; descent as the font stores it, negative below the baseline
  int descent = 0;
  int lineGap = 0;
  int replacementGlyph = 0;
  std::vector<GlyphEntry> common;  // indexed by code point, below kCommonCodePoints

  GlyphEntry Lookup(char32_t codePoint) const {
    if (codePoint < kCommonCodePoints) return common[codePoint];
    return LookUpInFont(codePoint);
  }

  GlyphEntry LookUpInFont(char32_t codePoint) const {
    GlyphEntry entry;
    if (codePoint <= kLastCodePoint) entry.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    int leftSideBearing = 0;
    stbtt_GetGlyphHMetrics(&info, entry.glyph == 0 ? replacementGlyph : entry.glyph, &entry.advance,
                           &leftSideBearing);
    return entry;
  }
};

// One character of a laid-out line; `pen` is where its origin sits from the start of the run.
struct Font::LaidOutChar {
  std::size_t begin = 0;  // its bytes in the text
  std::size_t end = 0;
  char32_t codePoint = 0;
  int glyph = -1;  // -1 for control characters, which draw nothing
  bool missing = false;
  float pen = 0;
  float advance = 0;
};

struct Font::LineRange {
  std::size_t begin = 0;  // bytes of the text
  std::size_t end = 0;
};

std::string DefaultFontPath(FontStyle style) {
  const std::string folder = "/usr/share/fonts/truetype/dejavu/";
  return folder + (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

bool TextLayout::Overflows(Vector2 box) const {
  return size.x > box.x + kOverflowTolerance || size.y > box.y + kOverflowTolerance;
}

std::optional<Font> Font::Load(const std::string& path, WarnSink warn) {
  std::string bytes;
  std::string error;
  if (!WholeFile::Read(path, bytes, error)) {
    const char* problem = error == WholeFile::kNoSuchFile ? "cannot be opened" : "cannot be read";
    Warn(warn, "Font file '" + path + "' " + problem + ": no font loaded");
    return std::nullopt;
  }
  return FromData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "Font file '" + path + "'", warn);
}

std::optional<Font> Font::LoadFromMemory(std::vector<std::uint8_t> data, WarnSink warn) {
  const std::string name = "Font data (" + std::to_string(data.size()) + " bytes)";
  return FromData(std::move(data), name, warn);
}

std::optional<Font> Font::FromData(std::vector<std::uint8_t> data, const std::string& name, const WarnSink& warn) {
  if (const std::optional<std::string> problem = CheckFontFile(data)) {
    Warn(warn, name + " is not a usable font (" + *problem + "): no font loaded");
    return std::nullopt;
  }
  auto face = std::make_unique<Face>();
  face->data = std::move(data);
  const int start = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (stbtt_InitFont(&face->info, face->data.data(), start) == 0) {
    Warn(warn, name + " is not a usable font (tables missing): no font loaded");
    return std::nullopt;
  }
  face->unitsPerEm = static_cast<int>(ReadU16(face->data, static_cast<std::size_t>(face->info.head) + 18));
  if (face->unitsPerEm < 16 || face->unitsPerEm > 16384) {
    Warn(warn, name + " is not a usable font (em size " + std::to_string(face->unitsPerEm) + "): no font loaded");
    return std::nullopt;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  face->replacementGlyph = stbtt_FindGlyphIndex(&face->info, static_cast<int>(kReplacementCharacter));
  if (face->replacementGlyph == 0) face->replacementGlyph = stbtt_FindGlyphIndex(&face->info, '?');
  face->common.reserve(kCommonCodePoints);
  for (char32_t codePoint = 0; codePoint < kCommonCodePoints; ++codePoint) {
    face->common.push_back(face->LookUpInFont(codePoint));
  }
  return Font(std::move(face));
}

Font::Font(std::unique_ptr<Face> face) : m_face(std::move(face)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const { return m_face->Lookup(codePoint).glyph != 0; }

int Font::FindGlyph(char32_t codePoint) const {
  const int glyph = m_face->Lookup(codePoint).glyph;
  return glyph != 0 ? glyph : m_face->replacementGlyph;
}

float Font::Scale(float pixelSize) const {
  if (!(pixelSize > 0) || !std::isfinite(pixelSize)) return 0;
  return pixelSize / static_cast<float>(m_face->unitsPerEm);
}

FontMetrics Font::GetMetrics(float pixelSize) const {
  const float scale = Scale(pixelSize);
  FontMetrics metrics;
  metrics.ascent = static_cast<float>(m_face->ascent) * scale;
  metrics.descent = static_cast<float>(-m_face->descent) * scale;
  metrics.lineGap = static_cast<float>(m_face->lineGap) * scale;
  metrics.lineHeight = metrics.ascent + metrics.descent + metrics.lineGap;
  return metrics;
}

std::vector<Font::LaidOutChar> Font::LayOutParagraph(std::string_view paragraph, std::size_t offset,
                                                     float scale) const {
  std::vector<LaidOutChar> chars;
  chars.reserve(paragraph.size());
  float pen = 0;
  int previousGlyph = -1;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    LaidOutChar c;
    c.begin = offset + pos;
    c.codePoint = DecodeNextCodePoint(paragraph, pos);
    c.end = offset + pos;
    if (!IsControl(c.codePoint)) {
      const GlyphEntry entry = m_face->Lookup(c.codePoint);
      c.missing = entry.glyph == 0;
      c.glyph = c.missing ? m_face->replacementGlyph : entry.glyph;
      c.advance = static_cast<float>(entry.advance) * scale;
      if (previousGlyph >= 0) {
        pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&m_face->info, previousGlyph, c.glyph)) * scale;
      }
    }
    previousGlyph = c.glyph;
    c.pen = pen;
    pen += c.advance;
    chars.push_back(c);
  }
  return chars;
}

std::vector<Font::LineRange> Font::BreakLines(std::string_view utf8, float scale, float maxWidth) const {
  std::vector<LineRange> lines;
  std::size_t pos = 0;
  while (pos <= utf8.size() && !utf8.empty()) {
    const std::size_t paragraphBegin = pos;
    const std::string_view paragraph = NextParagraph(utf8, pos);
    const std::vector<LaidOutChar> chars = LayOutParagraph(paragraph, paragraphBegin, scale);
    if (chars.empty()) lines.push_back({paragraphBegin, paragraphBegin});
    std::size_t start = 0;
    while (start < chars.size()) {
      const LineEnd lineEnd = FindLineEnd(chars, start, maxWidth);
      lines.push_back({chars[start].begin, chars[lineEnd.end - 1].end});
      start = lineEnd.next;
    }
  }
  return lines;
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize) const {
  const float scale = Scale(pixelSize);
  float widest = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t paragraphBegin = pos;
    const std::string_view paragraph = NextParagraph(utf8, pos);
    const std::vector<LaidOutChar> chars = LayOutParagraph(paragraph, paragraphBegin, scale);
    widest = std::max(widest, RunWidth(chars, 0, chars.size()));
  }
  return widest;
}

std::vector<std::string> Font::WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const {
  std::vector<std::string> lines;
  for (const LineRange& range : BreakLines(utf8, Scale(pixelSize), maxWidth)) {
    lines.emplace_back(utf8.substr(range.begin, range.end - range.begin));
  }
  return lines;
}

TextLayout Font::Layout(std::string_view utf8, float pixelSize, float maxWidth, HorizontalAlign align, bool wrap,
                        GlyphAtlas* atlas) const {
  const float scale = Scale(pixelSize);
  const FontMetrics metrics = GetMetrics(pixelSize);
  const std::vector<LineRange> ranges =
      BreakLines(utf8, scale, wrap ? maxWidth : std::numeric_limits<float>::infinity());

  std::vector<std::vector<LaidOutChar>> lines;
  lines.reserve(ranges.size());
  TextLayout layout;
  for (const LineRange& range : ranges) {
    lines.push_back(LayOutParagraph(utf8.substr(range.begin, range.end - range.begin), range.begin, scale));
    layout.size.x = std::max(layout.size.x, RunWidth(lines.back(), 0, lines.back().size()));
  }
  layout.lineCount = static_cast<int>(lines.size());
  layout.size.y = static_cast<float>(layout.lineCount) * metrics.lineHeight;

  const bool boxed = std::isfinite(maxWidth) && maxWidth >= 0;
  const float boxWidth = boxed ? maxWidth : layout.size.x;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<LaidOutChar>& chars = lines[i];
    const float left = AlignOffset(align, boxWidth, RunWidth(chars, 0, chars.size()));
    const float baseline = static_cast<float>(i) * metrics.lineHeight + metrics.ascent;
    for (const LaidOutChar& c : chars) {
      if (c.glyph < 0) continue;
      if (c.missing) ++layout.missingGlyphCount;
      GlyphQuad quad;
      quad.codePoint = c.codePoint;
      const bool visible = atlas != nullptr ? PlaceAtlasCell(*atlas, c.codePoint, pixelSize, quad)
                                            : PlaceOutline(m_face->info, c.glyph, scale, quad);
      if (!visible) continue;
      quad.x += left + c.pen;
      quad.y += baseline;
      layout.glyphs.push_back(quad);
    }
  }
  return layout;
}

GlyphBitmap Font::RenderGlyphSdf(int glyph, float pixelSize, int padding, std::uint8_t edgeValue) const {
  const float scale = Scale(pixelSize);
  if (glyph < 0 || glyph >= m_face->info.numGlyphs || scale == 0 || padding < 1) return {};
  const float distanceScale = static_cast<float>(edgeValue) / static_cast<float>(padding);
  GlyphBitmap bitmap;
  unsigned char* sdf = stbtt_GetGlyphSDF(&m_face->info, scale, glyph, padding, edgeValue, distanceScale,
                                         &bitmap.width, &bitmap.height, &bitmap.offsetX, &bitmap.offsetY);
  if (sdf == nullptr) return {};
  bitmap.pixels.assign(sdf, sdf + static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  stbtt_FreeSDF(sdf, nullptr);
  return bitmap;
}

}  // namespace engine
