// A store database that fails its checks is moved aside, companions and all, and a fresh store starts;
// anything at the store's path that is not a database is left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WarningLog;

// Spoiled or foreign files are placed where a store belongs, SqlitePreferenceStore::Open is called
// on that path, and the folder and the warnings are then compared with what was there before.
// Damaged databases and databases with other content must be renamed and replaced by a fresh
// SQLite store, while things that are not databases must stay put and lead to a
// MemoryPreferenceStore. Both parameterised suites take a function that prepares the path. The
// snapshot of the files has to be taken between that function and Open, because Open is the step
// that may rename them.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Appends to the text of the whole path, as SQLite does when it names its companions. The path's /
// operator would make a child instead, "prefs.sqlite/-wal". An empty suffix gives the path itself.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  return path.string() + suffix;
}

// A real store with enough keys to span several pages, closed so that everything is in the file.
void WriteRealStore(const std::filesystem::path& path) {
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({path, [](std::string_view) {}});
  // 400 values of 40 characters are 16000 bytes of text alone, more than the three pages of 4096
  // bytes (12288) that the functions damaging a page insist on.
  for (int i = 0; i < 400; ++i) {
    store->SetString("old key " + std::to_string(i), std::string(40, 'x'));
  }
}

void GoodHeaderThenGarbage(const std::filesystem::path& path) {
  // The length 16 is spelled out because the header ends in a NUL, which a string built from the
  // bare literal would drop. With this header the file counts as a damaged database;
  // GarbageWithLogs, which lacks it, is left in place.
  WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f'));
  // Gives the move a companion to carry along; the test later looks for it under the new name.
  WriteFile(WithSuffix(path, "-wal"), std::string(5000, '\x33'));
}

void DamagedPage(const std::filesystem::path& path) {
  WriteRealStore(path);
  std::string bytes = ReadFile(path);
  // Ensures that the page about to be damaged exists. A failed ASSERT returns from this function
  // only, so the test body has to ask for fatal failures itself.
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Page 2 is the root of the key table: its contents become nonsense.
  bytes.replace(4096, 4096, std::string(4096, '\x42'));
  WriteFile(path, bytes);
}

// The first cell pointer of page 3 points past the page: SQLite's check reports it over two lines.
void BadCellPointer(const std::filesystem::path& path) {
  WriteRealStore(path);
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Page 3 starts at byte 2 * 4096 = 8192, and the cell pointers of a leaf page follow its 8-byte
  // header. Pointers are two bytes, high byte first, so 0xff there makes the offset at least
  // 0xff00 = 65280, far beyond a 4096-byte page.
  bytes[2 * 4096 + 8] = '\xff';
  WriteFile(path, bytes);
}

// The database itself is sound, so here the refusal rests on the content and not on damage. The
// row named 'a' is what the test later asks for with HasKey("a").
void ForeignTable(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // EXPECT rather than ASSERT, so that a failing statement still reaches sqlite3_close.
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, colour TEXT); INSERT INTO prefs VALUES ('a', 'red');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

struct RecoveryCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  void (*spoil)(const std::filesystem::path&);
  const char* reason;  // what the warning says was wrong
};

class SqliteRecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(SqliteRecoveryTest, TheFileIsMovedAsideWithItsCompanionsAndAFreshStoreWorks) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  GetParam().spoil(file);
  // An ASSERT that failed inside spoil did not stop this body; without this check the test would
  // go on with a file that was never spoiled.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::map<std::string, std::string> before;  // suffix -> bytes, of every file of the store
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(WithSuffix(file, suffix))) {
      before[suffix] = ReadFile(WithSuffix(file, suffix));
    }
  }

  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, warnings.Sink()});

  std::vector<std::filesystem::path> moved;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    // Companions share the prefix, so they are filtered out and one moved store counts once, with
    // or without its -wal. The fresh prefs.sqlite does not match the prefix.
    if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      moved.push_back(entry.path());
    }
  }
  // These two are ASSERTs because front() is called on both lists below.
  ASSERT_EQ(moved.size(), 1u);
  ASSERT_EQ(warnings.Lines().size(), 1u);
  const std::string& warning = warnings.Lines().front();
  EXPECT_NE(warning.find("\"" + file.string() + "\""), std::string::npos) << warning;
  EXPECT_NE(warning.find(GetParam().reason), std::string::npos) << warning;
  // SQLite's report for BadCellPointer has a line break after "*** in database main ***"; the
  // expected reason has "; " in that place.
  EXPECT_EQ(warning.find('\n'), std::string::npos) << "one line: " << warning;
  EXPECT_NE(warning.find("moved it to \"" + moved.front().string() + "\""), std::string::npos) << warning;
  // Nothing is lost: the old store's files sit under the new name, the database and its log byte for
  // byte (the -shm file is only an index of the log that SQLite rebuilds, so it may be rewritten).
  for (const auto& [suffix, bytes] : before) {
    SCOPED_TRACE("suffix \"" + suffix + "\"");
    const std::filesystem::path movedFile = WithSuffix(moved.front(), suffix.c_str());
    ASSERT_TRUE(std::filesystem::exists(movedFile));
    if (suffix != "-shm") {
      EXPECT_TRUE(ReadFile(movedFile) == bytes) << "the moved file differs from the one found";
    }
  }

  // Tells a fresh SQLite store from the in-memory fallback, which would pass the key checks below
  // just as well.
  ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
  EXPECT_FALSE(store->HasKey("old key 1"));
  EXPECT_FALSE(store->HasKey("a"));
  store->SetInt("1_0", 3);
  // Closes the store first, so the value read next has to come from the file.
  store.reset();
  std::unique_ptr<PreferenceStore> reopened = SqlitePreferenceStore::Open({file, warnings.Sink()});
  EXPECT_EQ(reopened->GetInt("1_0"), 3);
  EXPECT_EQ(warnings.Lines().size(), 1u) << "the fresh store opens without complaint";
}

// Reasons are searched for as substrings, which lets BadCellPointer stop at "cell 0: " and leave
// the rest of SQLite's wording open.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SqliteRecoveryTest,
    ::testing::Values(
        RecoveryCase{"GoodHeaderThenGarbage", GoodHeaderThenGarbage, "(file is not a database)"},
        RecoveryCase{"DamagedPage", DamagedPage, "(database disk image is malformed)"},
        RecoveryCase{"BadCellPointer", BadCellPointer,
                     "(integrity check failed: *** in database main ***; On tree page 3 cell 0: "},
        RecoveryCase{"ForeignTable", ForeignTable, "(the file holds other data than preferences)"}),
    [](const ::testing::TestParamInfo<RecoveryCase>& param) { return param.param.name; });

TEST(SqliteRecoveryNamesTest, ASecondBadFileInTheSameSecondGetsItsOwnName) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  WarningLog warnings;
  const std::string header("SQLite format 3\0", 16);
  for (int round = 0; round < 2; ++round) {
    WriteFile(file, header + "garbage " + std::to_string(round) + std::string(2000, '!'));
    // The returned store is a temporary that is destroyed at the end of this statement, so the
    // fresh database is closed before the next round writes over it.
    SqlitePreferenceStore::Open({file, warnings.Sink()});
  }
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) {
      // Skips the 16 header bytes and takes 9, the length of "garbage 0". Had the second move
      // replaced the first file, one of the two texts would be missing.
      contents.push_back(ReadFile(entry.path()).substr(header.size(), 9));
    }
  }
  // Directory iteration has no fixed order.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1"}));
  EXPECT_EQ(warnings.Lines().size(), 2u);
}

// Every file and folder under root, with the bytes of each file.
std::map<std::string, std::string> Contents(const std::filesystem::path& root) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = std::filesystem::relative(entry.path(), root).string();
    // Folders get a marker instead of bytes, so an added empty folder, or a file turned into a
    // folder, also shows up in a comparison.
    contents[name] = entry.is_directory() ? "<folder>" : ReadFile(entry.path());
  }
  return contents;
}

struct ForeignCase {
  const char* name;
  void (*place)(const std::filesystem::path&);
  // Compared as part of the complete warning, so it must match exactly, unlike the reason in
  // RecoveryCase.
  const char* reason;
};

void Folder(const std::filesystem::path& path) {
  std::filesystem::create_directory(path);
  WriteFile(path / "notes.txt", "the player's own notes");
}

void TextFile(const std::filesystem::path& path) { WriteFile(path, "TotalMoves=120\nmySoundMusic=0.15\n"); }

// Starts with the same letters as a database but ends after 5 bytes, well short of the 16-byte
// header. The explicit length keeps the NUL and the byte after it.
void ShortBinary(const std::filesystem::path& path) { WriteFile(path, std::string("SQL\0\x01", 5)); }

void GarbageWithLogs(const std::filesystem::path& path) {
  WriteFile(path, std::string(3000, '\x5a') + "this is not a database");
  // With companions present, the comparison also catches a log that was removed or renamed while
  // the main file stayed.
  WriteFile(WithSuffix(path, "-wal"), "a log of nothing in particular");
  WriteFile(WithSuffix(path, "-shm"), std::string(100, '\x01'));
}

class SqliteForeignPathTest : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(SqliteForeignPathTest, IsLeftAsItWasAndTheGamePlaysWithAStoreInMemory) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  GetParam().place(file);
  const std::map<std::string, std::string> before = Contents(folder.Path());

  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, warnings.Sink()});
  ASSERT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  store->SetInt("1_0", 3);
  EXPECT_EQ(store->GetInt("1_0"), 3);
  // Destroyed before the folder is compared, so that anything written on closing would be noticed
  // too.
  store.reset();

  EXPECT_EQ(Contents(folder.Path()), before) << "nothing renamed, written or added beside it";
  ASSERT_EQ(warnings.Lines().size(), 1u);
  EXPECT_EQ(warnings.Lines().front(), "Preferences: store \"" + file.string() + "\" is left as it is (" +
                                          GetParam().reason +
                                          "); keeping preferences in memory for this run");
}

INSTANTIATE_TEST_SUITE_P(
    NotAStore, SqliteForeignPathTest,
    ::testing::Values(ForeignCase{"Folder", Folder, "it is a folder"},
                      ForeignCase{"TextFile", TextFile, "it is not an SQLite database"},
                      ForeignCase{"ShortBinary", ShortBinary, "it is not an SQLite database"},
                      ForeignCase{"GarbageWithLogs", GarbageWithLogs, "it is not an SQLite database"}),
    [](const ::testing::TestParamInfo<ForeignCase>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
