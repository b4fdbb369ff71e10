// A font's glyphs packed into one CPU-side alpha bitmap, added on demand, for the renderer to upload.
#include "engine/font/GlyphAtlas.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/font/Utf8.h"

namespace engine {
namespace {

constexpr int kDefaultSize = 1024;
constexpr float kDefaultGlyphSize = 40;
constexpr int kDefaultPadding = 5;
// An empty column and row between cells, so bilinear sampling at a cell's border never picks up
// its neighbour.
constexpr int kCellGap = 1;

struct CodePointRange {
  char32_t first = 0;
  char32_t last = 0;
};

// What the game's texts use: ASCII, Russian and the few typographic symbols of its labels.
constexpr CodePointRange kSeedRanges[] = {
    {U'\uFFFD', U'\uFFFD'},  // first, so a glyph refused later always has it to fall back on
    {0x20, 0x7E},            // printable ASCII
    {0x400, 0x45F},          // Cyrillic
    {U'«', U'«'},
    {U'»', U'»'},
    {U'–', U'—'},  // en and em dash
    {U'•', U'•'},
    {U'…', U'…'},
    {U'№', U'№'},
    {U'←', U'↓'},  // left, up, right, down
};

GlyphAtlasDesc WithDefaults(GlyphAtlasDesc desc) {
  if (desc.width <= 0) desc.width = kDefaultSize;
  if (desc.height <= 0) desc.height = kDefaultSize;
  if (!(desc.glyphSize > 0)) desc.glyphSize = kDefaultGlyphSize;
  if (desc.padding <= 0) desc.padding = kDefaultPadding;
  return desc;
}

std::string CodePointName(char32_t codePoint) {
  char name[16] = {};
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, GlyphAtlasDesc desc, Font::WarnSink warn)
    : m_font(&font), m_desc(WithDefaults(desc)), m_warn(std::move(warn)) {
  m_pixels.assign(static_cast<std::size_t>(m_desc.width) * static_cast<std::size_t>(m_desc.height), 0);
  for (const CodePointRange& range : kSeedRanges) {
    for (char32_t codePoint = range.first; codePoint <= range.last; ++codePoint) GetGlyph(codePoint);
  }
}

float GlyphAtlas::DistanceStep() const { return static_cast<float>(kEdgeValue) / static_cast<float>(m_desc.padding); }

const AtlasGlyph& GlyphAtlas::GetGlyph(char32_t codePoint) {
  const int glyph = m_font->FindGlyph(codePoint);
  const auto found = m_glyphs.find(glyph);
  if (found != m_glyphs.end()) return found->second;
  return AddGlyph(glyph, codePoint);
}

void GlyphAtlas::AddGlyphs(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) GetGlyph(DecodeNextCodePoint(utf8, pos));
}

bool GlyphAtlas::ContainsGlyph(char32_t codePoint) const { return m_glyphs.count(m_font->FindGlyph(codePoint)) > 0; }

const AtlasGlyph& GlyphAtlas::AddGlyph(int glyph, char32_t codePoint) {
  const GlyphBitmap bitmap = m_font->RenderGlyphSdf(glyph, m_desc.glyphSize, m_desc.padding, kEdgeValue);
  AtlasGlyph cell;
  if (bitmap.pixels.empty()) return m_glyphs[glyph] = cell;
  if (Reserve(bitmap.width, bitmap.height, cell)) {
    cell.offsetX = static_cast<float>(bitmap.offsetX);
    cell.offsetY = static_cast<float>(bitmap.offsetY);
    CopyIn(bitmap, cell);
    return m_glyphs[glyph] = cell;
  }
  const int replacement = m_font->FindGlyph(kReplacementCharacter);
  if (!m_fullReported) {
    m_fullReported = true;
    const std::string line = "Glyph atlas (" + std::to_string(m_desc.width) + "x" + std::to_string(m_desc.height) +
                             ") is full: " + CodePointName(codePoint) +
                             " and any later new character show as the replacement glyph";
    if (m_warn) {
      m_warn(line);
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  // The replacement is seeded first, so it is already there unless the atlas is too small even
  // for it; then the character draws nothing.
  const auto found = m_glyphs.find(replacement);
  if (glyph != replacement && found != m_glyphs.end()) cell = found->second;
  return m_glyphs[glyph] = cell;
}

bool GlyphAtlas::Reserve(int width, int height, AtlasGlyph& cell) {
  if (m_shelfX + width > m_desc.width) {
    m_shelfY += m_shelfHeight + kCellGap;
    m_shelfX = 0;
    m_shelfHeight = 0;
  }
  if (width > m_desc.width || m_shelfY + height > m_desc.height) return false;
  cell.x = m_shelfX;
  cell.y = m_shelfY;
  cell.width = width;
  cell.height = height;
  m_shelfX += width + kCellGap;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return true;
}

void GlyphAtlas::CopyIn(const GlyphBitmap& bitmap, const AtlasGlyph& cell) {
  const auto rowLength = static_cast<std::size_t>(bitmap.width);
  for (int row = 0; row < bitmap.height; ++row) {
    const auto source = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowLength);
    const std::size_t target = static_cast<std::size_t>(cell.y + row) * static_cast<std::size_t>(m_desc.width) +
                               static_cast<std::size_t>(cell.x);
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowLength), m_pixels.begin() + static_cast<std::ptrdiff_t>(target));
  }
  ++m_version;
}

}  // namespace engine
