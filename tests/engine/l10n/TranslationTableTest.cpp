// Tests of the translation table: the header, CSV quoting, malformed rows and look-ups.
#include "engine/l10n/TranslationTable.h"

#include "engine/l10n/ReplaceParameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

// Collects the warnings that a parse reports, so that a test can compare them with the exact lines
// it expects. The tests parse a small CSV text, look up languages and keys in the resulting table,
// and many then check the collected lines. A Warnings object must outlive the sink it hands out
// and stay where it is, because the sink holds a pointer to it. Reusing one object for two parses
// appends the lines of both in order.
struct Warnings {
  std::vector<std::string> lines;
  TranslationTable::WarnSink Sink() {
    // The view does not own its characters, so each line is copied into a string before the
    // callback returns.
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// A header cell splits at its first space: "03 Français de France" gives the code 03 and a name
// that keeps its later spaces. The key column is not counted as a language, so index 0 is the
// second column.
TEST(TranslationTableTest, HeaderNamesLanguagesInColumnOrder) {
  Warnings warnings;
  const TranslationTable table =
      TranslationTable::Parse("key,01 English,02 Русский,03 Français de France\nplay,Play,Играть,Jouer\n", warnings.Sink());
  // The assertion ends the test here if the count is wrong, as every later index depends on it.
  ASSERT_EQ(table.LanguageCount(), 3);
  EXPECT_EQ(table.LanguageCode(0), "01");
  EXPECT_EQ(table.LanguageName(0), "English");
  EXPECT_EQ(table.LanguageCode(1), "02");
  EXPECT_EQ(table.LanguageName(1), "Русский");
  EXPECT_EQ(table.LanguageName(2), "Français de France");
  EXPECT_EQ(table.IndexOfLanguage("02"), 1);
  // Codes are matched as text and not as numbers, so "2" does not find "02".
  EXPECT_EQ(table.IndexOfLanguage("2"), -1);
  EXPECT_EQ(table.IndexOfLanguage(""), -1);
  // An index one past the end or below zero yields an empty string, so callers can ask without
  // checking the range first.
  EXPECT_EQ(table.LanguageCode(3), "");
  EXPECT_EQ(table.LanguageCode(-1), "");
  EXPECT_EQ(table.LanguageName(3), "");
  EXPECT_THAT(table.Translate("play", "03"), Optional(std::string_view("Jouer")));
  EXPECT_THAT(warnings.lines, IsEmpty());
}

// Inside a quoted cell a comma is plain text, a doubled quote stands for one quote, and a line
// break belongs to the cell. The rows end in CRLF, and the CRLF inside "First\r\nSecond" must come
// out as a single \n. The key column follows the same quoting rules, as the key two,lines shows.
TEST(TranslationTableTest, QuotedCellsHoldCommasQuotesAndLineBreaks) {
  Warnings warnings;
  const TranslationTable table = TranslationTable::Parse(
      "key,01 English,02 Русский\r\n"
      "cases,\"Cases: {casesCount}, of {maxCasesPar}\",\"Кейсы: {casesCount} из {maxCasesPar}\"\r\n"
      "quote,\"He said \"\"run\"\"\",\"Он сказал «беги»\"\r\n"
      "\"two,lines\",\"First\r\nSecond\",\"Первая\nВторая\"\r\n"
      "empty,\"\",пусто\r\n",
      warnings.Sink());
  EXPECT_THAT(table.Translate("cases", "01"), Optional(std::string_view("Cases: {casesCount}, of {maxCasesPar}")));
  EXPECT_THAT(table.Translate("quote", "01"), Optional(std::string_view("He said \"run\"")));
  EXPECT_THAT(table.Translate("two,lines", "01"), Optional(std::string_view("First\nSecond")));
  EXPECT_THAT(table.Translate("two,lines", "02"), Optional(std::string_view("Первая\nВторая")));
  EXPECT_EQ(table.Translate("empty", "01"), std::nullopt) << "an empty cell is not translated";
  // HasKey and Translate answer different questions: the row is known although its English cell is
  // empty. An empty cell also raises no warning.
  EXPECT_TRUE(table.HasKey("empty"));
  EXPECT_THAT(warnings.lines, IsEmpty());
}

// The Russian text is wrapped in quotes when the row is built because it contains a comma, which
// would otherwise split the cell. The hex escape for the byte-order mark ends correctly only
// because the k of key is not a hex digit.
TEST(TranslationTableTest, CyrillicPassesThroughByteForByte) {
  const std::string russian = "Осталось подсказок: {remainHints}. Ёлка, «кавычки» — тире";
  const TranslationTable table =
      TranslationTable::Parse("\xEF\xBB\xBFkey,01 English,02 Русский\nhints,Hints left: {remainHints},\"" + russian + "\"\n");
  const std::optional<std::string_view> text = table.Translate("hints", "02");
  // Stops the test before the optional is dereferenced, which would be undefined if it were empty.
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, russian);
  EXPECT_EQ(ReplaceParameters(*text, {{"remainHints", "3"}}), "Осталось подсказок: 3. Ёлка, «кавычки» — тире");
  EXPECT_EQ(table.LanguageCode(0), "01") << "a byte-order mark does not become part of the header";
}

// An unknown key, an unknown language and a key in the wrong case each give an empty optional.
// This parse passes no sink, so the argument may be left out.
TEST(TranslationTableTest, MissingKeyOrLanguageTranslatesToNothing) {
  const TranslationTable table = TranslationTable::Parse("key,01 English,02 Русский\nplay,Play,Играть\n");
  EXPECT_FALSE(table.HasKey("quit"));
  EXPECT_EQ(table.Translate("quit", "01"), std::nullopt);
  EXPECT_EQ(table.Translate("play", "03"), std::nullopt);
  EXPECT_EQ(table.Translate("Play", "01"), std::nullopt) << "keys are case-sensitive";
  EXPECT_TRUE(table.HasKey("play"));
}

TEST(TranslationTableTest, RaggedRowsKeepTheirCellsAndWarn) {
  Warnings warnings;
  const TranslationTable table = TranslationTable::Parse(
      "key,01 English,02 Русский\n"
      "short,Only English\n"
      "bare\n"
      "long,Long,Длинный,extra,cells\n",
      warnings.Sink());
  EXPECT_THAT(table.Translate("short", "01"), Optional(std::string_view("Only English")));
  EXPECT_EQ(table.Translate("short", "02"), std::nullopt);
  EXPECT_TRUE(table.HasKey("bare"));
  EXPECT_EQ(table.Translate("bare", "01"), std::nullopt);
  EXPECT_THAT(table.Translate("long", "02"), Optional(std::string_view("Длинный")));
  // ElementsAre fixes the number and the order of the warnings as well as their text, so an
  // additional warning fails the test too.
  EXPECT_THAT(warnings.lines,
              ElementsAre("Translations, line 2: row has 2 cells of 3; the missing texts fall back to the key",
                          "Translations, line 3: row has 1 cells of 3; the missing texts fall back to the key",
                          "Translations, line 4: row has 5 cells of 3; the extra cells ignored"));
}

TEST(TranslationTableTest, FirstOfDuplicateKeysWinsAndBothLinesAreNamed) {
  Warnings warnings;
  const TranslationTable table = TranslationTable::Parse(
      "key,01 English,02 Русский\n"
      "intro,\"Line one\nLine two\",Первая\n"
      "\n"
      "intro,Second,Вторая\n"
      ",No key,Без ключа\n"
      "intro,Third,Третья\n",
      warnings.Sink());
  EXPECT_THAT(table.Translate("intro", "01"), Optional(std::string_view("Line one\nLine two")));
  EXPECT_THAT(table.Translate("intro", "02"), Optional(std::string_view("Первая")));
  // The row that starts with a comma was dropped and not stored under an empty key.
  EXPECT_FALSE(table.HasKey(""));
  EXPECT_THAT(warnings.lines,
              ElementsAre("Translations, line 5: key \"intro\" already on line 2; this row ignored",
                          "Translations, line 6: row without a key; row ignored",
                          "Translations, line 7: key \"intro\" already on line 2; this row ignored"));
}

TEST(TranslationTableTest, BadQuotingLosesOnlyTheCellItIsIn) {
  Warnings warnings;
  const TranslationTable table = TranslationTable::Parse(
      "key,01 English,02 Русский\n"
      "inner,Say \"hi\",Привет\n"
      "after,\"Quoted\" tail,Хвост\n"
      "open,\"Never closed,Открыто\n"
      "next,Next,Дальше\n",
      warnings.Sink());
  EXPECT_THAT(table.Translate("inner", "01"), Optional(std::string_view("Say \"hi\"")));
  EXPECT_THAT(table.Translate("after", "01"), Optional(std::string_view("Quoted tail")));
  EXPECT_THAT(table.Translate("after", "02"), Optional(std::string_view("Хвост")));
  EXPECT_THAT(table.Translate("open", "01"), Optional(std::string_view("Never closed,Открыто")));
  EXPECT_THAT(table.Translate("next", "02"), Optional(std::string_view("Дальше")))
      << "an unclosed quote does not swallow the rows after it";
  EXPECT_THAT(warnings.lines,
              ElementsAre("Translations, line 2: quote inside a cell that does not start with one; kept as written",
                          "Translations, line 3: text after a closing quote; kept as written",
                          "Translations, line 4: quote never closed; the cell ends at the end of its line",
                          "Translations, line 4: row has 2 cells of 3; the missing texts fall back to the key"));
}

// The blank third column and the repeated 01 in the fourth are dropped, so 02 moves up to language
// index 1 although its texts stand in the fifth column. Look-ups must keep using the original
// column, or "lost" would be returned for 02. The data row still matches the five header cells, so
// it raises no warning about its length.
TEST(TranslationTableTest, BadHeaderCellsAreDroppedWithTheirColumn) {
  Warnings warnings;
  const TranslationTable table = TranslationTable::Parse(
      "key,01 English, ,01 Again,02\n"
      "play,Play,lost,lost too,Играть\n",
      warnings.Sink());
  ASSERT_EQ(table.LanguageCount(), 2);
  EXPECT_EQ(table.LanguageCode(1), "02");
  EXPECT_EQ(table.LanguageName(1), "02") << "a language without a display name shows its code";
  // The first column named 01 keeps the code, so "lost too" from the repeated column is not
  // returned.
  EXPECT_THAT(table.Translate("play", "01"), Optional(std::string_view("Play")));
  EXPECT_THAT(table.Translate("play", "02"), Optional(std::string_view("Играть")));
  EXPECT_THAT(warnings.lines,
              ElementsAre("Translations, line 1: column 3 names no language; column ignored",
                          "Translations, line 1: language \"01\" named twice; the second column ignored"));
}

// A text of blank lines has no header to blame, so its warning carries no line number. A header
// with only the key column still stores its rows, which makes HasKey true while there is no
// language to translate into.
TEST(TranslationTableTest, EmptyOrHeaderOnlyTableHasNoTranslations) {
  Warnings warnings;
  const TranslationTable empty = TranslationTable::Parse("\n\r\n", warnings.Sink());
  EXPECT_EQ(empty.LanguageCount(), 0);
  EXPECT_EQ(empty.Translate("play", "01"), std::nullopt);
  const TranslationTable keysOnly = TranslationTable::Parse("key\nplay\n", warnings.Sink());
  EXPECT_EQ(keysOnly.LanguageCount(), 0);
  EXPECT_TRUE(keysOnly.HasKey("play"));
  EXPECT_THAT(warnings.lines, ElementsAre("Translations: the table is empty",
                                          "Translations, line 1: the header names no language"));
}

}  // namespace
}  // namespace engine
