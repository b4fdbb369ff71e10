// The game's translation table: every player-visible text by key, one column per language.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The table is CSV text (RFC 4180: a field in double quotes may hold commas, line breaks and
// doubled quotes ""). The first row is the header; its first cell names the key column (any
// text, "key" by convention) and every further cell is a language's code, one space, and the
// language's display name in that language:
//
//   key,01 English,02 Русский
//   menu.play,Play,Играть
//   hud.cases,"Cases: {casesCount}, of {maxCasesPar}","Кейсы: {casesCount} из {maxCasesPar}"
//
// Languages keep the order of their columns. An empty cell means "not translated": Translate
// gives nothing and the caller shows the key instead. Texts are bytes as written (UTF-8).
// A malformed table loads what it can and warns once per fault, naming the line: rows with too
// few cells read the missing ones as not translated, extra cells are dropped, of two rows with
// the same key the first wins, a row with an empty key is dropped.
class TranslationTable {
public:
  using WarnSink = std::function<void(std::string_view)>;

  // Reads a table from CSV text; warnings go to `warn`, or to stderr when it is empty.
  static TranslationTable Parse(std::string_view csv, WarnSink warn = {});

  // Number of languages, in column order.
  int LanguageCount() const;
  // Code of the language at `index` ("01"), empty when there is none.
  std::string_view LanguageCode(int index) const;
  // Display name of the language at `index` ("Русский"), empty when there is none.
  std::string_view LanguageName(int index) const;
  // Column position of the language with `code`, or -1.
  int IndexOfLanguage(std::string_view code) const;
  // The key's text in that language; nothing when the key, the language or the cell is missing.
  std::optional<std::string_view> Translate(std::string_view key, std::string_view languageCode) const;
  // Whether the table has a row for `key`.
  bool HasKey(std::string_view key) const;

private:
  struct Language {
    std::string code;
    std::string name;
  };
  struct Row {
    std::size_t line = 0;            // where the row starts, for the duplicate-key warning
    std::vector<std::string> texts;  // one per language; empty = not translated
  };

  void ReadHeader(const std::vector<std::string>& cells, std::size_t line, const WarnSink& warn);
  void ReadRow(const std::vector<std::string>& cells, std::size_t line, const WarnSink& warn);

  std::vector<Language> m_languages;
  std::vector<int> m_languageOfColumn;  // per CSV column: language index, -1 for the key or a dropped column
  std::map<std::string, Row, std::less<>> m_rows;
};

}  // namespace engine
