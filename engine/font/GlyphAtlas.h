// A font's glyphs packed into one CPU-side alpha bitmap, added on demand, for the renderer to upload.
//
// The atlas holds signed distance fields, not coverage: each glyph is rasterised once at
// `glyphSize` and one atlas then serves every text size, small HUD labels and large titles alike,
// staying crisp when scaled up, with outlines or shadows to be had from the same texels. The cost
// is a few lines in the text shader and slightly rounded corners at large sizes. With the value v
// read from the texture in [0, 1], and `scale` = the text's pixel size / GlyphSize(), coverage is
//   clamp((v * 255 - kEdgeValue) / DistanceStep() * scale + 0.5, 0, 1)
// (the distance to the outline in screen pixels, positive inside, turned into an antialiased edge).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/font/Font.h"

namespace engine {

// How to build an atlas; a field left 0 takes its default.
struct GlyphAtlasDesc {
  int width = 0;        // pixels; default 1024
  int height = 0;       // pixels; default 1024
  float glyphSize = 0;  // em size in atlas pixels at which glyphs are rasterised; default 40
  int padding = 0;      // how far the field reaches outside an outline, in atlas pixels; default 5
};

// One glyph's cell in the atlas. Blank glyphs (the space) have a zero-sized cell and draw nothing.
struct AtlasGlyph {
  int x = 0;  // top-left corner and size in atlas pixels
  int y = 0;
  int width = 0;
  int height = 0;
  float offsetX = 0;  // the cell's top-left corner from the pen on the baseline, atlas pixels, y downward
  float offsetY = 0;
};

class GlyphAtlas {
public:
  // The field value on a glyph's outline; higher is inside.
  static constexpr std::uint8_t kEdgeValue = 128;

  // An atlas of `font`'s glyphs, which must outlive the atlas and stay where it is. It starts with
  // printable ASCII, Cyrillic (U+0400 to U+045F), the replacement glyph and the symbols the game's
  // texts use (guillemets, dashes, ellipsis, numero sign, bullet, arrows). Warnings go to `warn`,
  // or to stderr when it is empty.
  explicit GlyphAtlas(const Font& font, GlyphAtlasDesc desc = {}, Font::WarnSink warn = {});

  // The cell for `codePoint`, rasterising it first if needed. A character the font lacks gets the
  // font's replacement glyph; so does one that no longer fits (the first one logs a warning).
  const AtlasGlyph& GetGlyph(char32_t codePoint);
  // Rasterises every character of `utf8` that is not in the atlas yet.
  void AddGlyphs(std::string_view utf8);
  // True when GetGlyph(codePoint) would add nothing.
  bool ContainsGlyph(char32_t codePoint) const;

  int Width() const { return m_desc.width; }
  int Height() const { return m_desc.height; }
  // Width x Height bytes, rows top to bottom.
  std::span<const std::uint8_t> Pixels() const { return m_pixels; }
  // Changes whenever the pixels change, so the renderer knows to upload them again.
  std::uint32_t Version() const { return m_version; }
  // The em size, in atlas pixels, at which the glyphs are rasterised.
  float GlyphSize() const { return m_desc.glyphSize; }
  // How much the field value drops per atlas pixel away from an outline: kEdgeValue / padding.
  float DistanceStep() const;

private:
  const AtlasGlyph& AddGlyph(int glyph, char32_t codePoint);
  // Finds room for a width x height cell on the shelves; false when the atlas is full.
  bool Reserve(int width, int height, AtlasGlyph& cell);
  void CopyIn(const GlyphBitmap& bitmap, const AtlasGlyph& cell);

  const Font* m_font;  // not owned
  GlyphAtlasDesc m_desc;
  Font::WarnSink m_warn;
  std::vector<std::uint8_t> m_pixels;
  std::unordered_map<int, AtlasGlyph> m_glyphs;  // by glyph index; a node map, so references stay valid
  std::uint32_t m_version = 0;
  int m_shelfX = 0;  // next free column on the current shelf
  int m_shelfY = 0;  // top row of the current shelf
  int m_shelfHeight = 0;
  bool m_fullReported = false;  // one warning when the atlas fills up, not one per refused character
};

}  // namespace engine
