// The preference store kept in an SQLite file: each write committed at once, a bad database moved aside.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Setup of the file store; the zero value opens the player's own store at DefaultPreferencePath().
struct SqlitePreferenceStoreDesc {
  std::filesystem::path path;  // empty: DefaultPreferencePath(); tools and tests name their own file
  PreferenceWarn warn;         // empty: one line on standard error
};

// $XDG_DATA_HOME/sidestep/prefs.sqlite, else ~/.local/share/sidestep/prefs.sqlite; empty when no home
// folder is known.
std::filesystem::path DefaultPreferencePath();

// The open database with its prepared statements; defined beside the store's code.
struct SqliteConnection;

// Durability: the file runs a write-ahead log with synchronous NORMAL, and every write is its own
// transaction, committed before the call returns; a committed write is in the operating system's
// hands, so a killed game loses none. Save() adds what a power cut needs (see Save).
class SqlitePreferenceStore final : public PreferenceStore {
public:
  // Opens or creates the store file and its folders. Each fallback comes with one warning:
  // - a healthy store that cannot be written (a read-only file or folder) is read whole into a store
  //   in memory: the game plays on with its values, and its changes last for this run;
  // - an SQLite database that fails its checks is renamed aside (with its -wal and -shm files) and
  //   a fresh store started;
  // - anything else at the path (a folder, a file that is not an SQLite database, a file busy in
  //   another program) is left exactly as it is, and the store lives in memory for this run.
  static std::unique_ptr<PreferenceStore> Open(SqlitePreferenceStoreDesc desc);

  ~SqlitePreferenceStore() override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Runs a full checkpoint of the log into the database file. In synchronous NORMAL SQLite syncs
  // the log before the checkpoint and the database file after it, so every write so far is on the
  // disk when Save returns. We do not switch to synchronous FULL for the call: that mode differs
  // only in syncing at each commit, and Save commits nothing.
  void Save() override;

private:
  SqlitePreferenceStore(PreferenceWarn warn, std::filesystem::path path, std::unique_ptr<SqliteConnection> connection);

  std::optional<PreferenceValue> ReadValue(std::string_view key) const override;
  void WriteValue(std::string_view key, const PreferenceValue& value) override;

  // One warning for a failed action ("write \"key\""), with SQLite's own reason.
  void WarnFailure(const std::string& action) const;

  std::filesystem::path m_path;
  std::unique_ptr<SqliteConnection> m_connection;
};

}  // namespace engine
