// The SQLite file store: persistence across store objects and processes, Save, its place, its fallbacks.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WarningLog;

// Tests open stores on one file, often several in turn, to see what a later store finds there. All
// those stores share one warning log.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
  // Warnings add up over each store opened through here, so a count in a test covers all of its
  // opens.
  std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path) {
    return SqlitePreferenceStore::Open({path, warnings.Sink()});
  }
  std::unique_ptr<PreferenceStore> Open() { return Open(file); }

  // Must stay above file, whose initialiser reads the folder's path.
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "prefs.sqlite";
  WarningLog warnings;
};

// Runs sql on the file with SQLite itself, as a player editing the file by hand would.
void EditWithSqlite(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Stays null when the statement succeeds, and sqlite3_free accepts null. On failure the text has
  // to be printed before it is freed.
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveClosingAndReopeningWithTheirTypes) {
  {
    // The inner scope closes this store before the next one opens the file.
    std::unique_ptr<PreferenceStore> store = Open();
    store->SetInt("TotalMoves", 120);
    store->SetFloat("mySoundMusic", 0.15f);
    store->SetString("CurrentLanguage", "01");
    store->SetInt("prefsSaved", 1);
    store->DeleteKey("prefsSaved");
  }
  std::unique_ptr<PreferenceStore> store = Open();
  ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
  EXPECT_EQ(store->GetInt("TotalMoves"), 120);
  EXPECT_EQ(store->GetFloat("mySoundMusic"), 0.15f);
  EXPECT_EQ(store->GetString("CurrentLanguage"), "01");
  EXPECT_EQ(store->GetInt("CurrentLanguage", -1), -1);
  EXPECT_FALSE(store->HasKey("prefsSaved"));
  // Reading "01" as an int gave the default and the single warning; the deleted key gave none.
  EXPECT_EQ(warnings.Lines().size(), 1u) << "only the int read of a string";
}

TEST_F(SqlitePreferenceStoreTest, WritesOfAProcessThatExitsWithoutClosingOrSavingSurvive) {
  // The fork comes before this process opens a store, because an SQLite connection must not be
  // carried across a fork.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child leaves through _exit: no destructor closes the store and nothing calls Save.
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, [](std::string_view) {}});
    for (int i = 0; i < 100; ++i) {
      store->SetInt("level " + std::to_string(i), i * 3);
    }
    store->SetString("CONTROLS", "GESTURES");
    // A failed expectation in the child would not reach the parent, so the exit status reports
    // whether this was a file store. A memory fallback would lose the writes for another reason
    // than the one under test.
    _exit(dynamic_cast<SqlitePreferenceStore*>(store.get()) != nullptr ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status means something only after a normal exit, so this check comes first.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not open a file store";

  std::unique_ptr<PreferenceStore> store = Open();
  for (int i = 0; i < 100; ++i) {
    // The values run from 0 to 297, so the default -1 tells a lost write apart even from level 0.
    EXPECT_EQ(store->GetInt("level " + std::to_string(i), -1), i * 3) << i;
  }
  EXPECT_EQ(store->GetString("CONTROLS"), "GESTURES");
  EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, SaveMovesEveryWriteIntoTheDatabaseFileItself) {
  // A copy of the database file alone, without its log, holds what survives losing the log.
  const auto copyHolds = [this](std::string_view key) {
    const std::filesystem::path copy = folder.Path() / "copy.sqlite";
    // copy_file fails when its target exists, and the second call would meet the copy made by the
    // first.
    std::filesystem::remove(copy);
    std::filesystem::copy_file(file, copy);
    std::unique_ptr<PreferenceStore> copied = Open(copy);
    return copied->HasKey(key);
  };
  // The store has to stay open through both checks: SQLite moves the log into the database when
  // the last connection closes, which would hide what Save does.
  std::unique_ptr<PreferenceStore> store = Open();
  store->SetFloat("mySoundEffects", 0.2f);
  EXPECT_FALSE(copyHolds("mySoundEffects")) << "before Save the write is only in the log";
  store->Save();
  EXPECT_TRUE(copyHolds("mySoundEffects"));
  EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, OpeningCreatesMissingFolders) {
  // Neither share nor sidestep exists yet, so two levels of folders have to be made.
  const std::filesystem::path nested = folder.Path() / "share" / "sidestep" / "prefs.sqlite";
  std::unique_ptr<PreferenceStore> store = Open(nested);
  store->SetInt("1_0", 3);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
  EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
  EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, WithNoUsableFileTheStoreLivesInMemoryAfterOneWarning) {
  // A regular file where the store's folder should be: neither the folder nor the file can be made.
  const std::filesystem::path blocker = folder.Path() / "blocker";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // store is opened.
  std::ofstream(blocker) << "not a folder";
  const std::filesystem::path path = blocker / "prefs.sqlite";
  std::unique_ptr<PreferenceStore> store = Open(path);
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  ASSERT_EQ(warnings.Lines().size(), 1u);
  // The warning has to name the path that failed and say that values now live in memory.
  EXPECT_NE(warnings.Lines().front().find(path.string()), std::string::npos) << warnings.Lines().front();
  EXPECT_NE(warnings.Lines().front().find("in memory"), std::string::npos) << warnings.Lines().front();
  // The fallback is a working store, so callers need no special case for it.
  store->SetInt("TotalCases", 2);
  EXPECT_EQ(store->GetInt("TotalCases"), 2);
}

TEST_F(SqlitePreferenceStoreTest, AFileHeldByAnotherProgramIsLeftAloneAndTheStoreLivesInMemory) {
  // The temporary store is destroyed at the end of this statement, so 40 is in the file and its
  // connection is closed before the holder takes the lock.
  Open()->SetInt("TotalMoves", 40);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE alone still lets other connections read; the exclusive
  // locking mode shuts them out as well.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  std::unique_ptr<PreferenceStore> store = Open();
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  ASSERT_EQ(warnings.Lines().size(), 1u);
  EXPECT_NE(warnings.Lines().front().find("in memory"), std::string::npos) << warnings.Lines().front();
  // In exclusive locking mode the lock outlasts the commit, so the holder must also be closed
  // before the file can be opened again.
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  // Had the file been moved aside, a fresh store would read 0 here.
  EXPECT_EQ(Open()->GetInt("TotalMoves"), 40);
  // Still the one line from the locked open: the reopening above found a usable file.
  EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST_F(SqlitePreferenceStoreTest, RowsEditedIntoNonsenseReadAsAbsentWithAWarning) {
  // Opening a store first creates the prefs table that the statements below insert into.
  Open()->SetInt("fine", 1);
  // Each row breaks one rule: text under an int tag, an int above 2147483647, an unknown tag, a
  // blob under a string tag, a double beyond float's range of about 3.4e38, a literal that SQLite
  // reads as infinity, and NULL.
  EditWithSqlite(file,
                 "INSERT INTO prefs VALUES ('text as int', 'int', 'seven');"
                 "INSERT INTO prefs VALUES ('too big', 'int', 10000000000);"
                 "INSERT INTO prefs VALUES ('odd tag', 'colour', 1);"
                 "INSERT INTO prefs VALUES ('blob', 'string', x'00ff');"
                 "INSERT INTO prefs VALUES ('huge float', 'float', 1e300);"
                 "INSERT INTO prefs VALUES ('infinite float', 'float', 9e999);"
                 "INSERT INTO prefs VALUES ('no float', 'float', NULL);");
  std::unique_ptr<PreferenceStore> store = Open();
  for (const char* key : {"text as int", "too big", "odd tag"}) {
    SCOPED_TRACE(key);
    // The key exists although its value cannot be used; HasKey does not judge the value.
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key, -5), -5);
  }
  EXPECT_EQ(store->GetString("blob", "none"), "none");
  for (const char* key : {"huge float", "infinite float", "no float"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->GetFloat(key, 0.2f), 0.2f);
  }
  EXPECT_EQ(store->GetInt("fine"), 1);
  // Seven bad rows, each read once: three ints, one string, three floats. Lines follow the order
  // of the reads, which makes index 4 "huge float". The good row adds none.
  ASSERT_EQ(warnings.Lines().size(), 7u);
  EXPECT_EQ(warnings.Lines()[4], "Preferences: \"huge float\" in store \"" + file.string() +
                                     "\" holds a malformed value; reading the default instead");
  EXPECT_EQ(warnings.Lines().front(),
            "Preferences: \"text as int\" in store \"" + file.string() +
                "\" holds a malformed value; reading the default instead");
}

// Sets an environment variable for the life of the object, then puts back what was there. A null
// value means unset.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const char* value) : m_name(name) {
    const char* old = std::getenv(name);
    if (old != nullptr) {
      // Copied, because a later setenv or unsetenv may invalidate the pointer getenv returned.
      m_old = old;
    }
    Set(value);
  }
  // An empty optional means the variable did not exist, so it is unset again; one that was set but
  // empty comes back empty.
  ~ScopedEnvironment() { Set(m_old ? m_old->c_str() : nullptr); }
  // A copy would restore the old value a second time, and possibly too early.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  void Set(const char* value) {
    if (value != nullptr) {
      // The last argument, 1, lets setenv replace an existing value.
      setenv(m_name, value, 1);
    } else {
      unsetenv(m_name);
    }
  }
  // Kept as a pointer and used again by the destructor, so the name has to outlive the object; the
  // tests pass literals.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(DefaultPreferencePathTest, FollowsXdgDataHomeElseTheHomeFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An unset, an empty and a relative XDG_DATA_HOME all lead to .local/share under HOME; only an
  // absolute path is used as it stands.
  const Case cases[] = {
      {"/data/user", "/home/agent", "/data/user/sidestep/prefs.sqlite"},
      {nullptr, "/home/agent", "/home/agent/.local/share/sidestep/prefs.sqlite"},
      {"", "/home/agent", "/home/agent/.local/share/sidestep/prefs.sqlite"},
      {"relative/data", "/home/agent", "/home/agent/.local/share/sidestep/prefs.sqlite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome != nullptr ? c.dataHome : "(unset)");
    // These need names: an unnamed temporary would restore the variable before the path is
    // computed. Both are restored at the end of each round.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(DefaultPreferencePath(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
