// A store file that cannot be used is moved aside, companions and all, and a fresh store starts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WarningLog;

// The temporary stream closes at the end of the statement, so the bytes are in the file when the
// function returns.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, so callers that must tell a missing file
// from an empty one check for existence themselves.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends to the whole file name, as SQLite does for its companions: "prefs.sqlite" becomes
// "prefs.sqlite-wal", with the extension kept.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  return path.string() + suffix;
}

// A real store with enough keys to span several pages, closed so that everything is in the file.
void WriteRealStore(const std::filesystem::path& path) {
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({path, [](std::string_view) {}});
  // The values alone come to 400 * 40 = 16000 bytes, more than the three 4096-byte pages that
  // DamagedPage requires.
  for (int i = 0; i < 400; ++i) {
    store->SetString("old key " + std::to_string(i), std::string(40, 'x'));
  }
}

// The file does not begin with SQLite's signature, and both companions are present, so this case
// checks that all three files move together.
void GarbageWithLogs(const std::filesystem::path& path) {
  WriteFile(path, std::string(3000, '\x5a') + "this is not a database");
  WriteFile(WithSuffix(path, "-wal"), "a log of nothing in particular");
  WriteFile(WithSuffix(path, "-shm"), std::string(100, '\x01'));
}

void GoodHeaderThenGarbage(const std::filesystem::path& path) {
  // The length is explicit because the signature is 16 bytes including its final NUL, which a
  // plain C string would drop. The file thus passes for a database until the rest of its header is
  // examined.
  WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f'));
  WriteFile(WithSuffix(path, "-wal"), std::string(5000, '\x33'));
}

void DamagedPage(const std::filesystem::path& path) {
  WriteRealStore(path);
  std::string bytes = ReadFile(path);
  // Pages are numbered from 1, so page 2 covers bytes 4096 to 8191. Replacing them with as many
  // bytes keeps the file size, and page 1 with its header and schema stays intact, so the damage
  // shows only once the table itself is read.
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Page 2 is the root of the key table: its contents become nonsense.
  bytes.replace(4096, 4096, std::string(4096, '\x42'));
  WriteFile(path, bytes);
}

// This is a healthy SQLite database whose prefs table has the wrong columns, so the store has to
// reject it by its schema rather than by any corruption.
void ForeignTable(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, colour TEXT); INSERT INTO prefs VALUES ('a', 'red');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

struct RecoveryCase {
  // Doubles as the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  void (*spoil)(const std::filesystem::path&);
};

class SqliteRecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(SqliteRecoveryTest, TheFileIsMovedAsideWithItsCompanionsAndAFreshStoreWorks) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  GetParam().spoil(file);
  // An ASSERT that fails inside spoil leaves only that function, so the test has to stop here
  // itself.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The snapshot is taken before the store opens, since opening moves the files. Companions that a
  // case did not create are simply left out.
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
    // Searching backwards from position 0 tests for a prefix. The moved companions share that
    // prefix, so they are filtered out to leave one entry per moved database.
    if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      moved.push_back(entry.path());
    }
  }
  // The exact count also guards the later calls to moved.front().
  ASSERT_EQ(moved.size(), 1u);
  ASSERT_EQ(warnings.Lines().size(), 1u);
  const std::string& warning = warnings.Lines().front();
  EXPECT_NE(warning.find("\"" + file.string() + "\""), std::string::npos) << warning;
  EXPECT_NE(warning.find("moved it to \"" + moved.front().string() + "\""), std::string::npos) << warning;
  // Nothing is lost: the old store's files sit under the new name, the database and its log byte for
  // byte (the -shm file is only an index of the log that SQLite rebuilds, so it may be rewritten).
  for (const auto& [suffix, bytes] : before) {
    SCOPED_TRACE("suffix \"" + suffix + "\"");
    const std::filesystem::path movedFile = WithSuffix(moved.front(), suffix.c_str());
    ASSERT_TRUE(std::filesystem::exists(movedFile));
    if (suffix != "-shm") {
      // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
      EXPECT_TRUE(ReadFile(movedFile) == bytes) << "the moved file differs from the one found";
    }
  }

  ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
  // These keys come from DamagedPage and ForeignTable; finding either would mean that old content
  // had leaked into the fresh store.
  EXPECT_FALSE(store->HasKey("old key 1"));
  EXPECT_FALSE(store->HasKey("a"));
  store->SetInt("1_0", 3);
  // Closing the store first makes the reopened one read the value from the file.
  store.reset();
  std::unique_ptr<PreferenceStore> reopened = SqlitePreferenceStore::Open({file, warnings.Sink()});
  EXPECT_EQ(reopened->GetInt("1_0"), 3);
  EXPECT_EQ(warnings.Lines().size(), 1u) << "the fresh store opens without complaint";
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SqliteRecoveryTest,
                         ::testing::Values(RecoveryCase{"GarbageWithLogs", GarbageWithLogs},
                                           RecoveryCase{"GoodHeaderThenGarbage", GoodHeaderThenGarbage},
                                           RecoveryCase{"DamagedPage", DamagedPage},
                                           RecoveryCase{"ForeignTable", ForeignTable}),
                         [](const ::testing::TestParamInfo<RecoveryCase>& param) { return param.param.name; });

// The moved file must get an unused name even when two moves fall close together, or the second
// would replace the first and lose its contents.
TEST(SqliteRecoveryNamesTest, ASecondBadFileInTheSameSecondGetsItsOwnName) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  WarningLog warnings;
  for (int round = 0; round < 2; ++round) {
    WriteFile(file, "garbage " + std::to_string(round) + std::string(2000, '!'));
    SqlitePreferenceStore::Open({file, warnings.Sink()});
  }
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) {
      // The first nine characters, such as "garbage 0", are enough to tell which round a file came
      // from.
      contents.push_back(ReadFile(entry.path()).substr(0, 9));
    }
  }
  // Directory iteration has no defined order, so the contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1"}));
  EXPECT_EQ(warnings.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine
