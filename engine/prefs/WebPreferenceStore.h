// The preference store of the web build: every key kept in the browser's storage, written through
// at once, so a reload or a closed tab loses nothing the game wrote.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/BrowserStorage.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Setup of the web store; storage is required, the rest may stay zero.
struct WebPreferenceStoreDesc {
  std::unique_ptr<BrowserStorage> storage;
  PreferenceWarn warn;  // empty: one line on standard error
};

// The storage is read whole when the store opens and mirrored in memory, so a read never leaves
// the program; each write goes to the storage in the same call (the browser's storage is
// synchronous), so it is kept before the next frame. Keys live under "sidestep/" beside whatever
// else the site keeps. A write the storage refuses stays in memory for this run, with one warning
// for the run, not one per write.
class WebPreferenceStore final : public PreferenceStore {
 public:
  // Opens the store over the storage. A storage that cannot be read or written gives a memory
  // store for this run, with one warning; stored values that cannot be understood are dropped,
  // each with one warning.
  static std::unique_ptr<PreferenceStore> Open(WebPreferenceStoreDesc desc);

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Every write has reached the storage already; the browser owns it from there.
  void Save() override;

 private:
  WebPreferenceStore(PreferenceWarn warn, std::unique_ptr<BrowserStorage> storage);

  std::optional<PreferenceValue> ReadValue(std::string_view key) const override;
  void WriteValue(std::string_view key, const PreferenceValue& value) override;
  // Loads the stored entries into the mirror; false when the storage cannot be read.
  bool Load();
  // Notes a refused write or removal: one warning for the run.
  void StorageRefused(std::string_view action, std::string_view key);

  std::unique_ptr<BrowserStorage> m_storage;
  std::map<std::string, PreferenceValue, std::less<>> m_values;
  bool m_refusalReported = false;
};

// How one value is written in the storage: a type letter, a colon, the value ("i:3", "f:0.15",
// "s:01"). Exposed for the tests and for the storage's reader.
std::string EncodePreference(const PreferenceValue& value);
// The value of a stored text, or none when it is not one EncodePreference writes.
std::optional<PreferenceValue> DecodePreference(std::string_view text);
// A key or text made safe for the browser's strings: '%' and control characters (NUL among them)
// written as %XX; DecodeStorageText undoes it, or gives none for a broken escape.
std::string EncodeStorageText(std::string_view text);
std::optional<std::string> DecodeStorageText(std::string_view text);
// The entries in the one text the page hands over for every stored entry: key, line feed, value,
// line feed, key... (a line feed inside a key or a value comes escaped as %0A).
std::vector<std::pair<std::string, std::string>> SplitStorageEntries(std::string_view joined);

}  // namespace engine
