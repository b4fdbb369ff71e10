// Tests of the glyph atlas: seeding, adding on demand, the version counter, fallbacks and a full atlas.
#include "engine/font/GlyphAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/font/Utf8.h"
#include "tests/engine/font/TestFont.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds atlases over the shared test font and checks which glyphs they hold, what their pixels
// contain and when their version moves. A new atlas draws a starting set of characters at once,
// and GetGlyph or AddGlyphs draws others when first asked for. The version is what shows that
// pixels changed: it moves when glyphs are drawn and stays when a request is met from existing
// cells. Characters that the font lacks, or that no longer fit, share the replacement's cell.
struct AtlasWarnings {
  std::vector<std::string> lines;
  Font::WarnSink Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// Pixels are one byte each, stored row by row. Nothing checks the range, so x and y have to lie
// inside the atlas.
std::uint8_t PixelAt(const GlyphAtlas& atlas, int x, int y) {
  return atlas.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.Width()) +
                        static_cast<std::size_t>(x)];
}

// Compares only the place and size in the atlas, which is enough to tell whether two characters
// share one cell.
bool SameCell(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Writes the atlas as a PGM image for a person to look at, when the test folder is given.
void SaveForInspection(const GlyphAtlas& atlas) {
  const char* folder = std::getenv("SIDESTEP_TEST_TMP");
  if (folder == nullptr) return;
  const std::filesystem::path path = std::filesystem::path(folder) / "font-atlas.pgm";
  std::ofstream file(path, std::ios::binary);
  // The header of a binary PGM: width, height and a largest value of 255, which matches the
  // atlas's one byte per pixel, so the pixels can follow unchanged.
  file << "P5\n" << atlas.Width() << ' ' << atlas.Height() << "\n255\n";
  file.write(reinterpret_cast<const char*>(atlas.Pixels().data()), static_cast<std::streamsize>(atlas.Pixels().size()));
  EXPECT_TRUE(file.good()) << path;
}

TEST(GlyphAtlasTest, StartsWithTheGameCharacters) {
  AtlasWarnings warnings;
  const GlyphAtlas atlas(TestFont(), {}, warnings.Sink());
  EXPECT_EQ(atlas.Width(), 1024);
  EXPECT_EQ(atlas.Height(), 1024);
  EXPECT_EQ(atlas.Pixels().size(), 1024u * 1024u);
  EXPECT_GT(atlas.Version(), 0u);
  for (const char32_t codePoint : DecodeUtf8("AZaz09~ АЯаяЁёЂџ «»–—…№←↑→↓•\xEF\xBF\xBD")) {
    EXPECT_TRUE(atlas.ContainsGlyph(codePoint)) << static_cast<unsigned>(codePoint);
  }
  // Other tests use this character to trigger drawing on demand, so it must stay out of the
  // starting set.
  EXPECT_FALSE(atlas.ContainsGlyph(U'ç'));
  EXPECT_THAT(warnings.lines, IsEmpty());
  SaveForInspection(atlas);
}

TEST(GlyphAtlasTest, AGlyphsCellHoldsItsDistanceField) {
  GlyphAtlas atlas(TestFont());
  const AtlasGlyph& a = atlas.GetGlyph(U'Ж');
  // The field is padded by 5 pixels on each side, so a cell has to be larger than twice that to
  // hold any of the letter itself.
  ASSERT_GT(a.width, 2 * 5);
  ASSERT_GT(a.height, 2 * 5);
  int inside = 0;
  int outside = 0;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) {
      (PixelAt(atlas, x, y) >= GlyphAtlas::kEdgeValue ? inside : outside) += 1;
    }
  }
  // At least a tenth of the cell must lie on each side of the edge value, which rules out a blank
  // cell and a solid one.
  EXPECT_GT(inside, a.width * a.height / 10);
  EXPECT_GT(outside, a.width * a.height / 10);
  // The padding runs the field down to nothing at the corners of the cell.
  EXPECT_EQ(PixelAt(atlas, a.x, a.y), 0);
  EXPECT_EQ(PixelAt(atlas, a.x + a.width - 1, a.y + a.height - 1), 0);
  // The cell sits one ascent-ish above the baseline and starts near the pen.
  EXPECT_LT(a.offsetY, -0.6f * atlas.GlyphSize());
  EXPECT_LT(std::abs(a.offsetX), 0.3f * atlas.GlyphSize());
  // The field loses this much per pixel of distance, so it falls from the edge value to 0 over the
  // 5 pixels of padding.
  EXPECT_FLOAT_EQ(atlas.DistanceStep(), GlyphAtlas::kEdgeValue / 5.0f);
  const AtlasGlyph& space = atlas.GetGlyph(U' ');
  // A space has no outline, so its cell has no area.
  EXPECT_EQ(space.width * space.height, 0);
}

TEST(GlyphAtlasTest, AddingAGlyphChangesTheVersionOnce) {
  GlyphAtlas atlas(TestFont());
  const std::uint32_t seeded = atlas.Version();
  const std::vector<std::uint8_t> before(atlas.Pixels().begin(), atlas.Pixels().end());
  // Copied, not bound by reference, so the later comparison is with the cell as it was first
  // placed.
  const AtlasGlyph cell = atlas.GetGlyph(U'ç');
  EXPECT_NE(atlas.Version(), seeded);
  EXPECT_TRUE(atlas.ContainsGlyph(U'ç'));
  EXPECT_FALSE(std::equal(before.begin(), before.end(), atlas.Pixels().begin()));
  const std::uint32_t added = atlas.Version();
  EXPECT_TRUE(SameCell(atlas.GetGlyph(U'ç'), cell));
  // Each character here is already present, so nothing is drawn and the version must hold still.
  atlas.AddGlyphs("ça va, Ёж");
  EXPECT_EQ(atlas.Version(), added);
  atlas.AddGlyphs("éè");
  EXPECT_NE(atlas.Version(), added);
  EXPECT_TRUE(atlas.ContainsGlyph(U'é') && atlas.ContainsGlyph(U'è'));
  // Cells never overlap: the new ones sit apart from the seeded ones.
  const AtlasGlyph& e = atlas.GetGlyph(U'é');
  // Two rectangles are apart when one lies wholly beyond the other along at least one axis.
  EXPECT_TRUE(e.x >= cell.x + cell.width || e.y >= cell.y + cell.height || cell.x >= e.x + e.width ||
              cell.y >= e.y + e.height);
}

TEST(GlyphAtlasTest, MissingCharacterUsesTheReplacementCell) {
  GlyphAtlas atlas(TestFont());
  const std::uint32_t version = atlas.Version();
  const AtlasGlyph& han = atlas.GetGlyph(U'中');
  EXPECT_TRUE(SameCell(han, atlas.GetGlyph(kReplacementCharacter)));
  EXPECT_GT(han.width, 0);
  // Borrowing the replacement's cell draws nothing, so the version does not move.
  EXPECT_EQ(atlas.Version(), version);
}

TEST(GlyphAtlasTest, AFullAtlasFallsBackWithOneWarning) {
  AtlasWarnings warnings;
  GlyphAtlas atlas(TestFont(), {128, 128, 0, 0}, warnings.Sink());
  // The starting characters alone overflow 128x128, so the warning is already there before any
  // glyph is asked for.
  ASSERT_THAT(warnings.lines, ElementsAre(HasSubstr("Glyph atlas (128x128) is full")));
  const AtlasGlyph& replacement = atlas.GetGlyph(kReplacementCharacter);
  EXPECT_GT(replacement.width, 0);
  const std::uint32_t version = atlas.Version();
  EXPECT_TRUE(SameCell(atlas.GetGlyph(U'ç'), replacement));
  // This letter belongs to the usual starting set but found no room, so it falls back just like
  // one first asked for later.
  EXPECT_TRUE(SameCell(atlas.GetGlyph(U'я'), replacement));
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(warnings.lines.size(), 1u);

  AtlasWarnings tiny;
  GlyphAtlas tooSmall(TestFont(), {8, 8, 0, 0}, tiny.Sink());
  EXPECT_EQ(tiny.lines.size(), 1u);
  EXPECT_EQ(tooSmall.GetGlyph(U'A').width, 0);  // not even the replacement fits: draws nothing
  // The version is still 0 because not a single glyph was drawn.
  EXPECT_EQ(tooSmall.Version(), 0u);
}

}  // namespace
}  // namespace engine
