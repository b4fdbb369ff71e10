// The menu's texts: every label of the compiled menu has a key with an English and a Russian
// text, no label shows words without a key, the stories and the news are whole, and every letter
// they use is drawn by the game's font on the desktop and in its web cut.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/font/Font.h"
#include "engine/font/Utf8.h"
#include "engine/l10n/TranslationTable.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class MenuTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_table = engine::TranslationTable::Parse(ReadFile(std::string(SIDESTEP_DATA_FOLDER) + "/translations.csv"));
    m_scene = nlohmann::json::parse(ReadFile(SIDESTEP_MENU_SCENE), nullptr, false);
    ASSERT_FALSE(m_scene.is_discarded()) << SIDESTEP_MENU_SCENE;
  }
  // Each label's key, and the texts shown without one, by object name.
  void Labels(std::vector<std::string>& keys, std::vector<std::pair<std::string, std::string>>& bare) const {
    for (const auto& object : m_scene["objects"]) {
      std::string key;
      std::string text;
      bool hasText = false;
      for (const auto& component : object.value("components", nlohmann::json::array())) {
        if (component["type"] == "LocalizedText") key = component["fields"].value("key", "");
        if (component["type"] == "Text") {
          hasText = true;
          text = component["fields"].value("text", "");
        }
      }
      if (!key.empty()) keys.push_back(key);
      if (hasText && key.empty()) bare.emplace_back(object.value("name", ""), text);
    }
  }
  std::string Text(const std::string& key, const char* language) const {
    const auto text = m_table.Translate(key, language);
    return text ? std::string(*text) : std::string();
  }
  static int Words(const std::string& text) {
    std::istringstream words(text);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
  }

  engine::TranslationTable m_table;
  nlohmann::json m_scene;
};

TEST_F(MenuTextsTest, EveryLabelHasAKeyWithTextInBothLanguages) {
  std::vector<std::string> keys;
  std::vector<std::pair<std::string, std::string>> bare;
  Labels(keys, bare);
  ASSERT_GT(keys.size(), 100u);
  for (const std::string& key : keys) {
    for (const char* language : {"01", "02"}) EXPECT_NE(Text(key, language), "") << key << " in " << language;
  }
  // A label without a key shows no words: a number (a level's), a sign ("<", "%") or what the game
  // fills in.
  const std::regex figures("[^A-Za-z\xD0\xD1]*");
  for (const auto& [name, text] : bare) EXPECT_TRUE(std::regex_match(text, figures)) << name << " shows \"" << text << "\"";
}

TEST_F(MenuTextsTest, TheStoriesAndTheNewsAreWholeInBothLanguages) {
  int articles = 0;
  for (const auto& object : m_scene["objects"]) articles += object.value("name", "") == "Article";
  EXPECT_GE(articles, 6);
  for (int chapter = 1; chapter <= 5; ++chapter) {
    const std::string key = "menu.story." + std::to_string(chapter) + ".text";
    for (const char* language : {"01", "02"}) EXPECT_GE(Words(Text(key, language)), 120) << key << " in " << language;
  }
  for (int article = 1; article <= articles; ++article) {
    const std::string key = "menu.news." + std::to_string(article) + ".text";
    for (const char* language : {"01", "02"}) EXPECT_GE(Words(Text(key, language)), 60) << key << " in " << language;
  }
}

TEST_F(MenuTextsTest, EveryLetterOfTheMenuIsDrawnByTheFontAndKeptInItsWebCut) {
  const std::optional<engine::Font> font = engine::Font::Load(engine::DefaultFontPath());
  ASSERT_TRUE(font.has_value());
  // The face the web build cuts down to the letters of the game's texts, as the native build cuts it too.
  const std::optional<engine::Font> cut = engine::Font::Load(SIDESTEP_WEB_CUT_FONT);
  ASSERT_TRUE(cut.has_value()) << "the web cut of the font was not made";
  std::vector<std::string> keys;
  std::vector<std::pair<std::string, std::string>> bare;
  Labels(keys, bare);
  std::set<char32_t> letters;
  for (const std::string& key : keys) {
    for (const char* language : {"01", "02"}) {
      for (char32_t letter : engine::DecodeUtf8(Text(key, language))) letters.insert(letter);
    }
  }
  EXPECT_GT(letters.count(U'Ж') + letters.count(U'ж'), 0u) << "the Russian texts are in";
  for (char32_t letter : letters) {
    EXPECT_TRUE(font->HasGlyph(letter)) << "U+" << std::hex << static_cast<unsigned>(letter);
    EXPECT_TRUE(cut->HasGlyph(letter)) << "U+" << std::hex << static_cast<unsigned>(letter) << " is cut from the web font";
  }
}

}  // namespace
