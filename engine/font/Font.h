// A TrueType font read with stb_truetype: metrics, text measuring, line wrapping and glyph layout.
//
// Everything here works without a GPU, so the UI measures labels headless with the real font's
// metrics. Sizes are em sizes in pixels (a 20 px font has an em square of 20 px, as in CSS), so a
// line of DejaVu Sans is about 1.16 x the size tall. Layout positions are pixels from the top-left
// corner of the text block, x to the right and y downward (reading order); the UI places the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GlyphAtlas;

enum class FontStyle { Regular, Bold };
enum class HorizontalAlign { Left, Center, Right };

// Where Debian's fonts-dejavu-core puts DejaVu Sans; a data folder may name another file.
std::string DefaultFontPath(FontStyle style = FontStyle::Regular);

// Vertical metrics at one size, in pixels; ascent and descent are both distances from the baseline.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
  float lineHeight = 0;  // baseline to baseline: ascent + descent + lineGap
};

// One glyph to draw: its quad in the text block and, when laid out with an atlas, its cell there.
struct GlyphQuad {
  char32_t codePoint = 0;  // as written in the text, even when the font draws its replacement
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float u0 = 0;  // atlas texture coordinates, top-left (u0, v0) to bottom-right (u1, v1)
  float v0 = 0;
  float u1 = 0;
  float v1 = 0;
};

// Text laid out in lines: the quads of its visible glyphs and the size of the whole block.
struct TextLayout {
  std::vector<GlyphQuad> glyphs;  // blank characters (spaces) have no quad
  Vector2 size;                   // widest line's advance width, line count x line height
  int lineCount = 0;
  int missingGlyphCount = 0;  // characters the font lacks, drawn as its replacement glyph

  // True when the block is wider or taller than `box`, beyond a rounding tolerance.
  bool Overflows(Vector2 box) const;
};

// A signed distance field of one glyph: `edgeValue` on the outline, higher inside, falling by
// edgeValue / padding per pixel outside, so 0 is reached `padding` pixels out.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int offsetX = 0;  // the bitmap's top-left corner from the pen on the baseline, y downward
  int offsetY = 0;
  std::vector<std::uint8_t> pixels;  // width x height, rows top to bottom
};

class Font {
public:
  using WarnSink = std::function<void(std::string_view)>;

  // Reads the font file at `path`; a missing or unreadable file logs one line to `warn` (stderr
  // when empty) and gives none, so the caller takes its fallback.
  static std::optional<Font> Load(const std::string& path, WarnSink warn = {});
  // Reads a font from the bytes of a font file, as Load does.
  static std::optional<Font> LoadFromMemory(std::vector<std::uint8_t> data, WarnSink warn = {});

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  // True when the font draws `codePoint` itself rather than its replacement glyph.
  bool HasGlyph(char32_t codePoint) const;
  // Ascent, descent, line gap and line height at `pixelSize`.
  FontMetrics GetMetrics(float pixelSize) const;
  // Advance width of `utf8` with kerning; of its widest line when it holds '\n'.
  float MeasureWidth(std::string_view utf8, float pixelSize) const;
  // Splits `utf8` into lines no wider than `maxWidth`: at '\n', else at the last space that fits
  // (the spaces at a break are dropped), else inside a word too long for a line of its own. Every
  // line holds at least one character, so a line is wider than maxWidth only when that character
  // alone is. An empty text has no lines.
  std::vector<std::string> WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const;
  // Lays `utf8` out in a block `maxWidth` wide: lines wrapped as WrapLines does when `wrap` is
  // set, else broken only at '\n', and aligned in the block (in the widest line when maxWidth is
  // not a finite width). With an atlas, each quad covers the glyph's atlas cell (missing glyphs
  // are added to it) and carries its texture coordinates; without one, quads are the glyphs'
  // outline boxes and texture coordinates stay 0.
  TextLayout Layout(std::string_view utf8, float pixelSize, float maxWidth, HorizontalAlign align, bool wrap,
                    GlyphAtlas* atlas = nullptr) const;

  // The font's glyph for `codePoint`, or its replacement glyph (U+FFFD, else '?') when it lacks one.
  int FindGlyph(char32_t codePoint) const;
  // The distance field of glyph `glyph` at `pixelSize`; empty for blank glyphs such as the space.
  GlyphBitmap RenderGlyphSdf(int glyph, float pixelSize, int padding, std::uint8_t edgeValue) const;

private:
  struct Face;
  struct LaidOutChar;
  struct LineRange;

  explicit Font(std::unique_ptr<Face> face);
  // Checks and opens the bytes of a font file; `name` says in a warning which file failed.
  static std::optional<Font> FromData(std::vector<std::uint8_t> data, const std::string& name, const WarnSink& warn);

  float Scale(float pixelSize) const;
  std::vector<LaidOutChar> LayOutParagraph(std::string_view paragraph, std::size_t offset, float scale) const;
  std::vector<LineRange> BreakLines(std::string_view utf8, float scale, float maxWidth) const;

  std::unique_ptr<Face> m_face;  // on the heap so stb_truetype's pointers into the file stay put on a move
};

}  // namespace engine
