// The localization library's state: the translation table, the current language (kept in the
// preference store under the library's own key) and the labels that re-apply their text when the
// language changes.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/l10n/TranslationTable.h"

namespace engine {

class Localization {
 public:
  // The preference key under which the current language code is kept.
  static constexpr std::string_view kLanguageKey = "CurrentLanguage";

  struct Language {
    std::string code;  // "01", "02", ...
    std::string name;  // the language's own name for itself
  };
  using LanguageListener = std::function<void()>;

  // One for the process: the language outlives scenes.
  static Localization& Instance();

  // Replaces the table; the current language is looked up again on next use.
  void SetTable(TranslationTable table);
  // Reads the table from a CSV file at a path inside the data folder; a path outside it, or a file
  // that cannot be read, keeps the old table, with a warning.
  bool LoadTableFile(const std::string& path);
  // The language used when none is stored, or the stored one is not in the table.
  void SetStartingLanguage(std::string code);

  // On first use in a run: the stored language if the table has it, else the starting language.
  Language CurrentLanguage();
  // Makes the code current and stores it, then re-applies every active label; a code not in the
  // table, or the current one, changes nothing.
  void ChangeLanguage(std::string_view code);
  int LanguageCount() const { return m_table.LanguageCount(); }
  Language LanguageAt(int index) const;

  // The key's text in the current language; a missing key gives the key itself, with one warning.
  std::string Translate(std::string_view key);

  // Labels register while they are active; the handle removes them again.
  int AddLanguageListener(LanguageListener listener);
  void RemoveLanguageListener(int handle);

 private:
  void ResolveCurrent();

  TranslationTable m_table;
  std::string m_startingLanguage = "01";
  std::string m_current;
  bool m_resolved = false;
  std::set<std::string, std::less<>> m_warnedKeys;
  std::vector<std::pair<int, LanguageListener>> m_listeners;
  int m_nextListener = 1;
};

}  // namespace engine
