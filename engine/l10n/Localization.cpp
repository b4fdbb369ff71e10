// The localization library's state: table, current language, listening labels.
#include "engine/l10n/Localization.h"

#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/prefs/Preferences.h"

namespace engine {

// Settles the current language lazily and passes changes on to the labels. Setting a table or
// starting language only clears `m_resolved`; the next translation, language query or change then
// picks `m_current` through ResolveCurrent. Only ChangeLanguage runs the listeners, so replacing
// the table leaves shown labels as they are until they apply again.
Localization& Localization::Instance() {
  static Localization localization;
  return localization;
}

void Localization::SetTable(TranslationTable table) {
  m_table = std::move(table);
  m_resolved = false;
  // A key that is missing from the new table too warns once more.
  m_warnedKeys.clear();
}

bool Localization::LoadTableFile(const std::string& path) {
  const std::optional<std::string> file =
      DataPath::Resolve(DataPath::Folder(), path, "Translations", "keeping the current table");
  if (!file) return false;
  std::string text;
  std::string error;
  if (!WholeFile::Read(*file, text, error)) {
    Log::Warning("Translations: cannot read ", path, "; keeping the current table");
    return false;
  }
  // Faults inside the CSV are only logged, so a malformed table still replaces the old one and
  // returns true.
  SetTable(TranslationTable::Parse(text, [](std::string_view line) { Log::Warning(line); }));
  return true;
}

void Localization::SetStartingLanguage(std::string code) {
  m_startingLanguage = std::move(code);
  m_resolved = false;
}

void Localization::ResolveCurrent() {
  if (m_resolved) return;
  m_resolved = true;
  const std::string stored = Preferences::Store().GetString(kLanguageKey);
  // With columns 01 and 02, a stored "03" falls back to starting language "02", and a starting
  // "05" to the first column. An empty table accepts the starting code unchecked; SetTable forces
  // a new choice later.
  if (m_table.IndexOfLanguage(stored) >= 0) {
    m_current = stored;
  } else if (m_table.IndexOfLanguage(m_startingLanguage) >= 0 || m_table.LanguageCount() == 0) {
    m_current = m_startingLanguage;
  } else {
    m_current = std::string(m_table.LanguageCode(0));
  }
}

Localization::Language Localization::CurrentLanguage() {
  ResolveCurrent();
  const int index = m_table.IndexOfLanguage(m_current);
  return {m_current, index >= 0 ? std::string(m_table.LanguageName(index)) : m_current};
}

void Localization::ChangeLanguage(std::string_view code) {
  // Must precede the comparison, which would otherwise test a stale or still empty `m_current`.
  ResolveCurrent();
  if (code == m_current || m_table.IndexOfLanguage(code) < 0) return;
  m_current = std::string(code);
  // ResolveCurrent reads this key again after a table change, so the choice carries over.
  Preferences::Store().SetString(kLanguageKey, m_current);
  // A copy: a label may add or remove listeners while it re-applies.
  const auto listeners = m_listeners;
  for (const auto& [handle, listener] : listeners) listener();
}

Localization::Language Localization::LanguageAt(int index) const {
  return {std::string(m_table.LanguageCode(index)), std::string(m_table.LanguageName(index))};
}

std::string Localization::Translate(std::string_view key) {
  ResolveCurrent();
  if (const auto text = m_table.Translate(key, m_current)) return std::string(*text);
  // Remembered by key alone: one reported in "01" stays silent in "02".
  if (m_warnedKeys.insert(std::string(key)).second) {
    Log::Warning("Translations: no text for \"", key, "\" in language ", m_current);
  }
  return std::string(key);
}

int Localization::AddLanguageListener(LanguageListener listener) {
  // Handles start at 1 and are not reused on removal, leaving 0 for "not listening".
  const int handle = m_nextListener++;
  m_listeners.emplace_back(handle, std::move(listener));
  return handle;
}

void Localization::RemoveLanguageListener(int handle) {
  // An unknown or already removed handle matches nothing.
  std::erase_if(m_listeners, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace engine
