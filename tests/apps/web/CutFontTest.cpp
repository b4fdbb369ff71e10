// The web's fonts hold a glyph for every letter of every text the game ships, in both faces, and
// little more: a letter missing from the cut would draw as the replacement box on the page only.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WholeFile.h"
#include "engine/font/Font.h"
#include "engine/font/Utf8.h"

namespace {

namespace fs = std::filesystem;

const char* const kFaces[] = {"DejaVuSans", "DejaVuSans-Bold"};

// Each letter the texts use, with the first file it was found in.
using Letters = std::map<char32_t, std::string>;

std::string Read(const fs::path& path) {
  std::string bytes;
  std::string error;
  EXPECT_TRUE(engine::WholeFile::Read(path.string(), bytes, error)) << error;
  return bytes;
}

void AddText(std::string_view text, const std::string& from, Letters& letters) {
  for (const char32_t letter : engine::DecodeUtf8(text)) {
    if (letter >= 0x20 && letter != 0x7F) letters.emplace(letter, from);
  }
}

// Every string of a JSON document, keys too: escapes are decoded as the game's reader decodes them.
void AddJsonStrings(const nlohmann::json& value, const std::string& from, Letters& letters) {
  if (value.is_string()) AddText(value.get<std::string>(), from, letters);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      AddText(key, from, letters);
      AddJsonStrings(item, from, letters);
    }
  }
  if (value.is_array()) {
    for (const auto& item : value) AddJsonStrings(item, from, letters);
  }
}

void AddFolder(const fs::path& folder, const std::string& extension, Letters& letters) {
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != extension) continue;
    const std::string bytes = Read(entry.path());
    if (extension == ".json") {
      const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
      ASSERT_FALSE(document.is_discarded()) << entry.path();
      AddJsonStrings(document, entry.path().string(), letters);
    } else {
      AddText(bytes, entry.path().string(), letters);
    }
  }
}

// What the page can be asked to draw: every text it ships (compiled as it ships them) and the
// printable ASCII in which the code writes numbers and the texts it builds.
Letters ShippedLetters() {
  const fs::path data = fs::path(std::getenv("SIDESTEP_SOURCE_DIR")) / "data";
  Letters letters;
  AddText(Read(data / "translations.csv"), "translations.csv", letters);
  AddFolder(data / "subtitles", ".srt", letters);
  AddFolder(data / "templates", ".json", letters);
  AddFolder(data / "scenes", ".json", letters);
  AddFolder(SIDESTEP_COMPILED_SCENES, ".json", letters);
  for (char32_t letter = 0x20; letter < 0x7F; ++letter) letters.emplace(letter, "printable ASCII");
  return letters;
}

engine::Font LoadFont(const fs::path& path) {
  std::optional<engine::Font> font = engine::Font::Load(path.string());
  if (!font) ADD_FAILURE() << "no font at " << path;
  return font ? std::move(*font) : *engine::Font::Load(engine::DefaultFontPath());
}

fs::path CutFace(const char* face) { return fs::path(SIDESTEP_CUT_FONTS) / (std::string(face) + ".ttf"); }

// The letters the font draws with its replacement glyph, each as "U+XXXX (first file)".
std::vector<std::string> Missing(const engine::Font& font, const Letters& letters) {
  std::vector<std::string> missing;
  for (const auto& [letter, from] : letters) {
    if (font.HasGlyph(letter)) continue;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(letter));
    missing.push_back(std::string(name) + " (" + from + ")");
  }
  return missing;
}

TEST(CutFontTest, BothFacesDrawEveryLetterOfTheShippedTexts) {
  const Letters letters = ShippedLetters();
  // English and Russian both reach the check: a text folder read wrong would leave one out.
  ASSERT_TRUE(letters.count(U'ж') && letters.count(U'Я') && letters.count(U'q'));
  for (const char* face : kFaces) {
    EXPECT_EQ(Missing(LoadFont(CutFace(face)), letters), std::vector<std::string>{}) << face;
  }
}

TEST(CutFontTest, TheCutLeavesOutLettersNoTextUses) {
  const Letters letters = ShippedLetters();
  // Greek and the rest of Latin-1's letters are in DejaVu Sans but in no text of the game.
  const std::u32string unused = U"λΩßþ";
  for (const char* face : kFaces) {
    const engine::Font full = LoadFont(fs::path(SIDESTEP_FONT_FOLDER) / (std::string(face) + ".ttf"));
    const engine::Font cut = LoadFont(CutFace(face));
    for (const char32_t letter : unused) {
      ASSERT_EQ(letters.count(letter), 0u) << "a text now uses U+" << std::hex << static_cast<unsigned>(letter);
      EXPECT_TRUE(full.HasGlyph(letter)) << face;
      EXPECT_FALSE(cut.HasGlyph(letter)) << face;
    }
    // The check above reports such a letter once a text uses it.
    Letters withGreek = letters;
    withGreek.emplace(U'λ', "a new label");
    EXPECT_EQ(Missing(cut, withGreek), std::vector<std::string>{"U+03BB (a new label)"}) << face;
  }
}

}  // namespace
