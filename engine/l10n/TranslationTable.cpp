// The game's translation table: every player-visible text by key, one column per language.
#include "engine/l10n/TranslationTable.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// The UTF-8 byte order mark, which some editors write at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Warn(const TranslationTable::WarnSink& warn, std::size_t line, std::string_view message) {
  warn("Translations, line " + std::to_string(line) + ": " + std::string(message));
}

struct CsvRecord {
  // Counted from 1. A quoted line break makes a record span several lines, so this is not the
  // record's number.
  std::size_t line = 0;  // the line the record starts on
  std::vector<std::string> cells;
};

// Splits CSV text into records. Line breaks inside quotes are kept as "\n" whatever the file
// used, so a text reads the same from a file saved on any system.
class CsvReader {
public:
  // Keeps a view of the text and a reference to the sink, not copies, so both must outlive the
  // reader.
  CsvReader(std::string_view text, const TranslationTable::WarnSink& warn) : m_text(text), m_warn(warn) {}

  // Reads the next record that is not a blank line; false at the end of the text.
  bool Next(CsvRecord& record) {
    while (m_pos < m_text.size()) {
      record.line = m_line;
      record.cells.clear();
      ReadRecord(record.cells);
      // A blank line reads as one empty cell. A line holding only "" gives the same and is skipped
      // too.
      const bool blankLine = record.cells.size() == 1 && record.cells.front().empty();
      if (!blankLine) return true;
    }
    return false;
  }

private:
  // The end of the text counts as a line end, so loops guarded by this never index past the last
  // byte.
  bool AtLineEnd() const { return m_pos >= m_text.size() || m_text[m_pos] == '\r' || m_text[m_pos] == '\n'; }

  // Pushes at least one cell per record. A comma always promises another cell, so "a," gives "a"
  // and an empty one.
  void ReadRecord(std::vector<std::string>& cells) {
    for (;;) {
      cells.push_back(m_pos < m_text.size() && m_text[m_pos] == '"' ? ReadQuoted() : ReadPlain());
      if (m_pos < m_text.size() && m_text[m_pos] == ',') {
        ++m_pos;
        continue;
      }
      SkipLineEnd();
      return;
    }
  }

  std::string ReadPlain() {
    std::string cell;
    // Limits the warning to one per cell, however many quotes it holds.
    bool warned = false;
    while (!AtLineEnd() && m_text[m_pos] != ',') {
      if (m_text[m_pos] == '"' && !warned) {
        Warn(m_warn, m_line, "quote inside a cell that does not start with one; kept as written");
        warned = true;
      }
      cell += m_text[m_pos++];
    }
    return cell;
  }

  // Expects m_pos on the opening quote. Position and line are remembered so that an unclosed quote
  // can be read again from here.
  std::string ReadQuoted() {
    const std::size_t openPos = m_pos;
    const std::size_t openLine = m_line;
    ++m_pos;
    std::string cell;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      // The doubled quote has to be tested before the single one, or the first half of "" would
      // close the cell. The input "a""b" gives a"b.
      if (c == '"' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
        cell += '"';
        m_pos += 2;
      } else if (c == '"') {
        ++m_pos;
        return cell + ReadAfterClosingQuote();
      } else if (c == '\r' || c == '\n') {
        // Goes through SkipLineEnd so that m_line keeps counting inside the cell and "\r\n"
        // becomes a single "\n".
        SkipLineEnd();
        cell += '\n';
      } else {
        cell += c;
        ++m_pos;
      }
    }
    // Taking the rest of the file into one cell would lose every row after it: the cell ends
    // with its own line instead, and reading goes on from the next line.
    Warn(m_warn, openLine, "quote never closed; the cell ends at the end of its line");
    // Rewinds to just after the opening quote and drops what was collected. Commas no longer split
    // here: k,"Play,Now gives the cells k and Play,Now. Without restoring m_line, the lines read
    // twice would be counted twice.
    m_pos = openPos + 1;
    m_line = openLine;
    cell.clear();
    while (!AtLineEnd()) cell += m_text[m_pos++];
    return cell;
  }

  // Returns what stands between the closing quote and the next comma or line end, for ReadQuoted
  // to append: "a"b gives ab. A space there counts as text and warns as well.
  std::string ReadAfterClosingQuote() {
    if (AtLineEnd() || m_text[m_pos] == ',') return {};
    Warn(m_warn, m_line, "text after a closing quote; kept as written");
    std::string rest;
    while (!AtLineEnd() && m_text[m_pos] != ',') rest += m_text[m_pos++];
    return rest;
  }

  // Takes "\r\n", a lone "\r" or a lone "\n" as one line end. At the end of the text it does
  // nothing.
  void SkipLineEnd() {
    if (m_pos >= m_text.size()) return;
    if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') ++m_pos;
    ++m_pos;
    ++m_line;
  }

  std::string_view m_text;
  const TranslationTable::WarnSink& m_warn;
  std::size_t m_pos = 0;
  std::size_t m_line = 1;
};

// Strips spaces and tabs only. The result is a view into the argument's characters.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

TranslationTable TranslationTable::Parse(std::string_view csv, WarnSink warn) {
  // Calling an empty std::function throws, so the default sink is put in place before anything can
  // warn.
  if (!warn) {
    warn = [](std::string_view line) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
  }
  // Left in place, the mark would hide an opening quote in the first header cell, which would then
  // be read as plain text and split at its commas.
  if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark) csv.remove_prefix(kByteOrderMark.size());
  TranslationTable table;
  CsvReader reader(csv, warn);
  CsvRecord record;
  if (!reader.Next(record)) {
    warn("Translations: the table is empty");
    return table;
  }
  table.ReadHeader(record.cells, record.line, warn);
  while (reader.Next(record)) table.ReadRow(record.cells, record.line, warn);
  return table;
}

void TranslationTable::ReadHeader(const std::vector<std::string>& cells, std::size_t line, const WarnSink& warn) {
  // Column 0 keeps its -1, so the key is never stored as a text.
  m_languageOfColumn.assign(cells.size(), -1);
  for (std::size_t column = 1; column < cells.size(); ++column) {
    const std::string_view cell = Trim(cells[column]);
    // The first space divides code from name: "01 English" gives "01" and "English", and later
    // spaces stay in the name. A cell without a space serves as both.
    const std::size_t space = cell.find(' ');
    const std::string_view code = cell.substr(0, space);
    const std::string_view name = space == std::string_view::npos ? code : Trim(cell.substr(space + 1));
    if (code.empty()) {
      Warn(warn, line, "column " + std::to_string(column + 1) + " names no language; column ignored");
    } else if (IndexOfLanguage(code) >= 0) {
      Warn(warn, line, "language \"" + std::string(code) + "\" named twice; the second column ignored");
    } else {
      // The size before push_back is the index the new language gets. Dropped columns take no
      // index, so column and language numbers can drift apart.
      m_languageOfColumn[column] = static_cast<int>(m_languages.size());
      m_languages.push_back(Language{std::string(code), std::string(name)});
    }
  }
  if (m_languages.empty()) Warn(warn, line, "the header names no language");
}

void TranslationTable::ReadRow(const std::vector<std::string>& cells, std::size_t line, const WarnSink& warn) {
  const std::string& key = cells.front();
  if (key.empty()) {
    Warn(warn, line, "row without a key; row ignored");
    return;
  }
  // Keys are compared exactly as written, without trimming, so " menu.play" and "menu.play" are
  // two rows.
  if (const auto found = m_rows.find(key); found != m_rows.end()) {
    Warn(warn, line,
         "key \"" + key + "\" already on line " + std::to_string(found->second.line) + "; this row ignored");
    return;
  }
  const std::size_t columns = m_languageOfColumn.size();
  if (cells.size() < columns) {
    Warn(warn, line, "row has " + std::to_string(cells.size()) + " cells of " + std::to_string(columns) +
                         "; the missing texts fall back to the key");
  } else if (cells.size() > columns) {
    Warn(warn, line, "row has " + std::to_string(cells.size()) + " cells of " + std::to_string(columns) +
                         "; the extra cells ignored");
  }
  // Every row gets one slot per language, even when cells are missing. Translate relies on this
  // when it indexes texts without a range check.
  Row row{line, std::vector<std::string>(m_languages.size())};
  for (std::size_t column = 1; column < columns && column < cells.size(); ++column) {
    const int language = m_languageOfColumn[column];
    if (language >= 0) row.texts[static_cast<std::size_t>(language)] = cells[column];
  }
  m_rows.emplace(key, std::move(row));
}

int TranslationTable::LanguageCount() const { return static_cast<int>(m_languages.size()); }

// The view points into the table's own string and must not outlive the table. The same holds for
// LanguageName and Translate.
std::string_view TranslationTable::LanguageCode(int index) const {
  if (index < 0 || index >= LanguageCount()) return {};
  return m_languages[static_cast<std::size_t>(index)].code;
}

std::string_view TranslationTable::LanguageName(int index) const {
  if (index < 0 || index >= LanguageCount()) return {};
  return m_languages[static_cast<std::size_t>(index)].name;
}

int TranslationTable::IndexOfLanguage(std::string_view code) const {
  for (std::size_t i = 0; i < m_languages.size(); ++i) {
    if (m_languages[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string_view> TranslationTable::Translate(std::string_view key, std::string_view languageCode) const {
  const int language = IndexOfLanguage(languageCode);
  const auto row = m_rows.find(key);
  if (language < 0 || row == m_rows.end()) return std::nullopt;
  const std::string& text = row->second.texts[static_cast<std::size_t>(language)];
  if (text.empty()) return std::nullopt;
  return std::string_view(text);
}

// True even for a row whose texts are all empty, where Translate gives nothing.
bool TranslationTable::HasKey(std::string_view key) const { return m_rows.find(key) != m_rows.end(); }

}  // namespace engine
