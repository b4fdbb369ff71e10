// Tests of fonts: loading and its failures, metrics, measuring, wrapping and laying out labels.
#include "engine/font/Font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/font/GlyphAtlas.h"
#include "engine/font/Utf8.h"
#include "tests/engine/font/TestFont.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Checks loading, measuring, wrapping and layout, mostly against one DejaVu Sans font shared
// through TestFont. Few expected widths are written as pixel numbers: they come from MeasureWidth,
// so wrapping and alignment are checked for agreement with measuring, while measuring is checked
// by sums, proportions and comparisons. Failed loads are seen through a sink that gathers warning
// lines into a vector. Layout is checked through its glyph quads, which follow the order of the
// text and leave out spaces and newlines. The last test lays out one text with and without an
// atlas and compares the quads pair by pair.
constexpr float kSize = 20;

struct Warnings {
  std::vector<std::string> lines;
  // The returned sink holds a pointer to this object, so the object must stay where it is and live
  // as long as anything may call the sink.
  Font::WarnSink Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// vector, not an error, so a caller that slices the result has to check its size first.
std::vector<std::uint8_t> ReadFontFile() {
  std::ifstream file(DefaultFontPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FontTest, LoadsBothDejaVuStyles) {
  Warnings warnings;
  const std::optional<Font> regular = Font::Load(DefaultFontPath(FontStyle::Regular), warnings.Sink());
  const std::optional<Font> bold = Font::Load(DefaultFontPath(FontStyle::Bold), warnings.Sink());
  ASSERT_TRUE(regular && bold);
  EXPECT_THAT(warnings.lines, IsEmpty());
  // The same word must come out wider in bold, which shows that the two styles led to two
  // different faces and not to one font twice.
  EXPECT_GT(bold->MeasureWidth("Controls", kSize), regular->MeasureWidth("Controls", kSize));
  // The byte vector is a temporary that is gone after this statement, so the measurement below
  // works only if the font keeps its own hold on the data.
  const std::optional<Font> fromMemory = Font::LoadFromMemory(ReadFontFile(), warnings.Sink());
  ASSERT_TRUE(fromMemory);
  EXPECT_FLOAT_EQ(fromMemory->MeasureWidth("Открыта?", kSize), regular->MeasureWidth("Открыта?", kSize));
}

TEST(FontTest, AFailedLoadGivesNoneAndOneWarning) {
  Warnings missing;
  EXPECT_FALSE(Font::Load("/nonexistent/NoSuchFont.ttf", missing.Sink()));
  // ElementsAre with a single matcher demands exactly one line. It has to be an ASSERT because the
  // next check indexes the first line.
  ASSERT_THAT(missing.lines, ElementsAre(HasSubstr("'/nonexistent/NoSuchFont.ttf'")));
  EXPECT_THAT(missing.lines[0], HasSubstr("no font loaded"));

  Warnings folder;
  EXPECT_FALSE(Font::Load("/usr/share/fonts", folder.Sink()));
  EXPECT_THAT(folder.lines, ElementsAre(HasSubstr("'/usr/share/fonts'")));

  const std::vector<std::uint8_t> font = ReadFontFile();
  // Guards the slices below: without 4096 bytes, begin() + 4096 would run past the end, and an
  // empty file would break end() - 1.
  ASSERT_GT(font.size(), 4096u);
  std::vector<std::uint8_t> garbage(2000);
  // A fixed formula gives the same garbage on each run: 11, 48, 85 and so on, wrapping at 256.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
  // Keeps the start of the file, where the table directory lies, but cuts off table data that the
  // directory points to.
  std::vector<std::uint8_t> directoryOnly(font.begin(), font.begin() + 4096);
  // The header and nearly all the data are intact here, so reading the header alone would not
  // reveal that the file is short.
  std::vector<std::uint8_t> lastByteMissing(font.begin(), font.end() - 1);
  std::vector<std::uint8_t> oversizedDirectory = font;
  oversizedDirectory[4] = 0xFF;  // claims 65 280 tables
  // The first two entries are no data at all and a bare four-byte TrueType version tag with
  // nothing after it. Each entry has to fail with its own size in the single warning, so the size
  // also tells which entry a failure belongs to.
  const std::vector<std::uint8_t> badData[] = {{}, {0, 1, 0, 0}, garbage, directoryOnly, lastByteMissing,
                                               oversizedDirectory};
  for (const std::vector<std::uint8_t>& data : badData) {
    Warnings warnings;
    EXPECT_FALSE(Font::LoadFromMemory(data, warnings.Sink())) << data.size() << " bytes";
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("(" + std::to_string(data.size()) + " bytes)")));
  }
}

TEST(FontTest, MetricsScaleWithTheEmSize) {
  const FontMetrics small = TestFont().GetMetrics(kSize);
  const FontMetrics large = TestFont().GetMetrics(2 * kSize);
  EXPECT_GT(small.ascent, 0);
  EXPECT_GT(small.descent, 0);
  // At size 20 the line height is 20 * 2384 / 2048, about 23.28. Ascender and descender alone add
  // up to 2384, so the line gap of this font has to be practically zero.
  EXPECT_FLOAT_EQ(small.lineHeight, small.ascent + small.descent + small.lineGap);
  EXPECT_FLOAT_EQ(large.lineHeight, 2 * small.lineHeight);
  EXPECT_FLOAT_EQ(large.ascent, 2 * small.ascent);
  // DejaVu Sans: ascender 1901, descender 483 on an em of 2048 units.
  EXPECT_NEAR(small.lineHeight / kSize, 2384.0f / 2048.0f, 1e-4f);
  // Sizes of zero and below give zero metrics, not negative ones that would stack lines upwards.
  EXPECT_FLOAT_EQ(TestFont().GetMetrics(0).lineHeight, 0);
  EXPECT_FLOAT_EQ(TestFont().GetMetrics(-5).ascent, 0);
}

TEST(FontTest, CyrillicLabelHasEveryGlyph) {
  for (const char32_t codePoint : DecodeUtf8("Открыта? Настройки управления «Ёж» № 5 — …")) {
    // The code point is cast to a number for the message because char32_t has no usable stream
    // output.
    EXPECT_TRUE(TestFont().HasGlyph(codePoint)) << static_cast<unsigned>(codePoint);
  }
  EXPECT_EQ(TestFont().Layout("Открыта?", kSize, 200, HorizontalAlign::Left, false).missingGlyphCount, 0);
}

TEST(FontTest, MissingCharacterTakesTheReplacementGlyph) {
  const char32_t han = U'中';  // DejaVu Sans has no Chinese
  EXPECT_FALSE(TestFont().HasGlyph(han));
  // FindGlyph hides the gap by answering with the replacement's glyph, so only HasGlyph can tell
  // whether the font really covers a character.
  EXPECT_EQ(TestFont().FindGlyph(han), TestFont().FindGlyph(kReplacementCharacter));
  // The literal is split before "b" because a hex escape takes in every hex digit that follows,
  // and b is one.
  EXPECT_FLOAT_EQ(TestFont().MeasureWidth("a中b", kSize), TestFont().MeasureWidth("a\xEF\xBF\xBD" "b", kSize));
  const TextLayout layout = TestFont().Layout("a中b", kSize, 200, HorizontalAlign::Left, false);
  EXPECT_EQ(layout.missingGlyphCount, 1);
  ASSERT_EQ(layout.glyphs.size(), 3u);
  // The quad keeps the character that was asked for, although the shape drawn is the
  // replacement's.
  EXPECT_EQ(layout.glyphs[1].codePoint, han);
  EXPECT_GT(layout.glyphs[1].width, 0);
}

TEST(FontTest, WidthGrowsWithSizeAndAddsUpWithinKerning) {
  const Font& font = TestFont();
  const float width = font.MeasureWidth("Settings", kSize);
  EXPECT_GT(width, 0);
  EXPECT_NEAR(font.MeasureWidth("Settings", 2 * kSize), 2 * width, 1e-3f);
  EXPECT_GT(font.MeasureWidth("Settings", kSize + 1), width);
  // Joining two words adds only the kerning of the pair where they meet.
  EXPECT_NEAR(font.MeasureWidth("Set", kSize) + font.MeasureWidth("tings", kSize), width, 0.1f * kSize);
  // Nearly exact equality is possible here because the pair "bc" where the halves meet has no
  // kerning, unlike the joined word above, which is allowed 0.1 * 20 = 2 units.
  EXPECT_FLOAT_EQ(font.MeasureWidth("ab", kSize) + font.MeasureWidth("cd", kSize), font.MeasureWidth("abcd", kSize));
  // "AV" is a kerned pair in DejaVu Sans: closer together than the two letters' advances.
  EXPECT_LT(font.MeasureWidth("AV", kSize), font.MeasureWidth("A", kSize) + font.MeasureWidth("V", kSize) - 0.5f);
  EXPECT_FLOAT_EQ(font.MeasureWidth("", kSize), 0);
  // Text with newlines measures as wide as its widest line, not as the sum of its lines.
  EXPECT_FLOAT_EQ(font.MeasureWidth("ab\nabcd\nc", kSize), font.MeasureWidth("abcd", kSize));
  // Tabs and carriage returns take no width, so the text measures as "abc".
  EXPECT_FLOAT_EQ(font.MeasureWidth("ab\tc\r", kSize), font.MeasureWidth("abc", kSize));
}

TEST(FontTest, RussianLabelIsWiderThanEnglish) {
  EXPECT_GT(TestFont().MeasureWidth("Настройки управления", kSize), 1.5f * TestFont().MeasureWidth("Controls", kSize));
}

struct WrapCase {
  const char* name;
  std::string text;
  std::string widthOf;  // the line width is that of this text, plus a hair
  std::vector<std::string> lines;
};

TEST(FontTest, WrapsAtSpacesInsideLongWordsAndAtNewlines) {
  // A word too long for a line starts on a fresh line before it is split: at the width of "bcd",
  // "a bcdefgh" gives "a", "bcd", "efg", "h". Splits go by width and not by count, so "управления"
  // breaks into pieces of four, three and three letters. Empty text gives no lines at all, while a
  // newline at the end adds an empty one.
  const WrapCase cases[] = {
      {"fits", "open the door", "open the door", {"open the door"}},
      {"breaks at the last space that fits", "open the door", "open the do", {"open the", "door"}},
      {"drops the spaces at a break", "open    door", "open  ", {"open", "door"}},
      {"keeps spaces inside a line", "a  b", "a  b", {"a  b"}},
      {"keeps leading spaces", "  ab", "  ab", {"  ab"}},
      {"trailing spaces never push a break", "ab    ", "ab", {"ab    "}},
      {"breaks a long word", "abcdefgh", "abcd", {"abcd", "efgh"}},
      {"long word after a short one", "a bcdefgh", "bcd", {"a", "bcd", "efg", "h"}},
      {"Russian", "Настройки управления", "Настройки упр", {"Настройки", "управления"}},
      {"Russian long word", "управления", "упра", {"упра", "вле", "ния"}},
      {"explicit newline", "one\ntwo", "one two", {"one", "two"}},
      {"empty line between", "one\n\ntwo", "one", {"one", "", "two"}},
      {"newline at the end", "one\n", "one", {"one", ""}},
      {"carriage return too", "one\r\ntwo", "one", {"one", "two"}},
      {"newline then wrap", "a b\nopen door", "open", {"a b", "open", "door"}},
      {"empty text", "", "abc", {}},
  };
  for (const WrapCase& c : cases) {
    // The extra 0.01 keeps rounding from pushing out a line that is exactly as wide as the limit.
    const float maxWidth = TestFont().MeasureWidth(c.widthOf, kSize) + 0.01f;
    EXPECT_EQ(TestFont().WrapLines(c.text, kSize, maxWidth), c.lines) << c.name;
  }
}

TEST(FontTest, WrapKeepsOneCharacterPerLineWhenNothingFits) {
  // A line takes at least one character even when it is too wide, otherwise wrapping could never
  // move forward.
  EXPECT_THAT(TestFont().WrapLines("ab", kSize, 0), ElementsAre("a", "b"));
  EXPECT_THAT(TestFont().WrapLines("Жя", kSize, 1), ElementsAre("Ж", "я"));
  // A width that is not a number counts as no limit, so the text stays on one line.
  EXPECT_THAT(TestFont().WrapLines("a b", kSize, std::numeric_limits<float>::quiet_NaN()), ElementsAre("a b"));
}

TEST(FontTest, LayoutAlignsEachLineInTheBox) {
  const float box = 300;
  const std::string text = "Go\nControls";
  const TextLayout left = TestFont().Layout(text, kSize, box, HorizontalAlign::Left, false);
  const TextLayout center = TestFont().Layout(text, kSize, box, HorizontalAlign::Center, false);
  const TextLayout right = TestFont().Layout(text, kSize, box, HorizontalAlign::Right, false);
  // "Go" gives two quads and "Controls" eight; the newline gives none. The loop below relies on
  // this when it takes the first two quads as line one.
  ASSERT_EQ(left.glyphs.size(), 10u);
  ASSERT_EQ(center.glyphs.size(), left.glyphs.size());
  ASSERT_EQ(right.glyphs.size(), left.glyphs.size());
  const float lineWidths[] = {TestFont().MeasureWidth("Go", kSize), TestFont().MeasureWidth("Controls", kSize)};
  for (std::size_t i = 0; i < left.glyphs.size(); ++i) {
    const float lineWidth = lineWidths[i < 2 ? 0 : 1];
    // Each line is shifted by its own free space, so the two lines move by different amounts.
    // Comparing with the left-aligned quads cancels out each glyph's own offset within its line.
    EXPECT_NEAR(center.glyphs[i].x - left.glyphs[i].x, (box - lineWidth) / 2, 1e-3f) << i;
    EXPECT_NEAR(right.glyphs[i].x - left.glyphs[i].x, box - lineWidth, 1e-3f) << i;
    EXPECT_FLOAT_EQ(center.glyphs[i].y, left.glyphs[i].y);
  }
  // Without a finite box, lines align in the widest one.
  const TextLayout unboxed =
      TestFont().Layout(text, kSize, std::numeric_limits<float>::infinity(), HorizontalAlign::Right, false);
  // "Controls" is the widest line and stays put, so "Go" moves right by the difference of the two
  // widths.
  EXPECT_NEAR(unboxed.glyphs[0].x - left.glyphs[0].x, lineWidths[1] - lineWidths[0], 1e-3f);
}

TEST(FontTest, LayoutPlacesLinesAndGlyphs) {
  const FontMetrics metrics = TestFont().GetMetrics(kSize);
  const TextLayout layout = TestFont().Layout("To be\nHj", kSize, 500, HorizontalAlign::Left, false);
  EXPECT_EQ(layout.lineCount, 2);
  // The layout is as wide as its widest line, which is the first one here.
  EXPECT_FLOAT_EQ(layout.size.x, TestFont().MeasureWidth("To be", kSize));
  EXPECT_FLOAT_EQ(layout.size.y, 2 * metrics.lineHeight);
  ASSERT_EQ(layout.glyphs.size(), 6u);  // the space has no quad
  const GlyphQuad& t = layout.glyphs[0];
  const GlyphQuad& o = layout.glyphs[1];
  const GlyphQuad& h = layout.glyphs[4];
  const GlyphQuad& j = layout.glyphs[5];
  EXPECT_EQ(t.codePoint, U'T');
  EXPECT_EQ(j.codePoint, U'j');
  // Capitals stand on the baseline, one ascent down; "j" reaches below it; line two is a line lower.
  EXPECT_NEAR(t.y + t.height, metrics.ascent, 0.05f);
  EXPECT_NEAR(h.y + h.height, metrics.ascent + metrics.lineHeight, 0.05f);
  // The margin of 1 makes sure that the "j" really descends and does not pass by rounding.
  EXPECT_GT(j.y + j.height, metrics.ascent + metrics.lineHeight + 1);
  EXPECT_GT(t.y, 0);
  // The kerned "To" tucks the "o" under the bar of the "T".
  EXPECT_LT(o.x, t.x + t.width);
  // Without an atlas there is no texture cell to point at, so the texture coordinates stay zero.
  EXPECT_FLOAT_EQ(t.u1, 0);
}

TEST(FontTest, OverflowTellsWhetherALabelFitsItsButton) {
  const Vector2 button{160, 32};
  const float size = 22;
  const TextLayout english = TestFont().Layout("Controls", size, button.x, HorizontalAlign::Center, false);
  const TextLayout russian = TestFont().Layout("Настройки управления", size, button.x, HorizontalAlign::Center, false);
  // The same label with wrapping on. Two lines at size 22 are about 51 high, against the button's
  // 32, so wrapping cures the width but not the height.
  const TextLayout wrapped = TestFont().Layout("Настройки управления", size, button.x, HorizontalAlign::Center, true);
  EXPECT_FALSE(english.Overflows(button));
  EXPECT_TRUE(russian.Overflows(button));
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.size.x, button.x);
  EXPECT_TRUE(wrapped.Overflows(button));  // two lines are taller than the button
  // A box of exactly the text's height is enough, because only going past the box counts as
  // overflow. The empty label in a box of zero size rests on the same rule.
  EXPECT_FALSE(wrapped.Overflows({button.x, 2 * TestFont().GetMetrics(size).lineHeight}));
  EXPECT_FALSE(TestFont().Layout("", size, button.x, HorizontalAlign::Left, true).Overflows({0, 0}));
}

TEST(FontTest, LayoutWithAnAtlasCoversEachOutlineWithItsCell) {
  GlyphAtlas atlas(TestFont());
  const float size = 30;
  const std::string text = "Ёж, ça va?";
  const TextLayout outlines = TestFont().Layout(text, size, 400, HorizontalAlign::Center, true);
  // Passing the atlas makes the quads describe atlas cells, and characters it lacks are added
  // during the layout, so the atlas changes here.
  const TextLayout cells = TestFont().Layout(text, size, 400, HorizontalAlign::Center, true, &atlas);
  ASSERT_EQ(cells.glyphs.size(), outlines.glyphs.size());
  EXPECT_TRUE(atlas.ContainsGlyph(U'ç'));  // added on demand
  // This is one atlas pixel scaled to the size of the layout, the most by which a cell's edge may
  // fall short of the outline.
  const float slack = size / atlas.GlyphSize();  // stb_truetype rounds a field's box to whole atlas pixels
  for (std::size_t i = 0; i < cells.glyphs.size(); ++i) {
    const GlyphQuad& cell = cells.glyphs[i];
    const GlyphQuad& outline = outlines.glyphs[i];
    EXPECT_EQ(cell.codePoint, outline.codePoint);
    EXPECT_LE(cell.x, outline.x + slack) << i;
    EXPECT_LE(cell.y, outline.y + slack) << i;
    EXPECT_GE(cell.x + cell.width, outline.x + outline.width - slack) << i;
    EXPECT_GE(cell.y + cell.height, outline.y + outline.height - slack) << i;
    EXPECT_TRUE(0 <= cell.u0 && cell.u0 < cell.u1 && cell.u1 <= 1) << i;
    EXPECT_TRUE(0 <= cell.v0 && cell.v0 < cell.v1 && cell.v1 <= 1) << i;
    // Turns the texture span back into atlas pixels and scales it by size / GlyphSize. It has to
    // match the quad's width, or the glyph would be drawn stretched.
    EXPECT_NEAR((cell.u1 - cell.u0) * static_cast<float>(atlas.Width()) * size / atlas.GlyphSize(), cell.width, 1e-3f);
  }
  // The size comes from the text's measure and not from the quads, so the cells' larger boxes must
  // not change it.
  EXPECT_EQ(cells.size, outlines.size);
}

}  // namespace
}  // namespace engine
