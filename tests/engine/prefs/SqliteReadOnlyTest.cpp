// A store the player may read but not write keeps its values, run after run, and is never replaced.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WarningLog;

// The user and group "nobody" on Debian; any id without rights to root's files would do.
constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;

// Root ignores permission bits, so as root the child becomes nobody before it runs body; any other
// user is bound by the modes already. Returns what body returned, or why the child could not run.
std::string RunUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& body) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == -1) return "no fork";
  if (child == 0) {
    close(pipeEnds[0]);
    std::string result;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 ||
                           setresgid(kUnprivilegedGroup, kUnprivilegedGroup, kUnprivilegedGroup) != 0 ||
                           setresuid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0)) {
      result = "the child could not give up root";
    } else if (access(folder.c_str(), X_OK) != 0) {
      result =
          "the test folder cannot be reached without root: set SIDESTEP_TEST_TMP to a folder others may "
          "enter";
    } else {
      result = body();
    }
    const ssize_t written = write(pipeEnds[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string result;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    result.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child failed: " + result;
}

// One run of the game as far as the store goes: reads the player's values, changes one, reads it back.
std::string PlayOnce(const std::filesystem::path& file) {
  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, warnings.Sink()});
  std::ostringstream seen;
  seen << "TotalMoves=" << store->GetInt("TotalMoves") << " mySoundMusic=" << store->GetFloat("mySoundMusic")
       << " CONTROLS=" << store->GetString("CONTROLS") << " 1_0=" << store->GetInt("1_0");
  store->SetInt("TotalMoves", store->GetInt("TotalMoves") + 7);
  store->SetInt("2_0", 3);
  seen << " | after playing TotalMoves=" << store->GetInt("TotalMoves") << " 2_0=" << store->GetInt("2_0");
  for (const std::string& line : warnings.Lines()) seen << "\n" << line;
  return seen.str();
}

struct ReadOnlyCase {
  const char* name;
  const char* fileName;  // characters that a file URI must escape reach SQLite whole
  mode_t fileMode;
  mode_t folderMode;
  const char* reason;  // why the store cannot be written, as the warning gives it
};

class SqliteReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(SqliteReadOnlyTest, TheStoreKeepsItsValuesOverTwoRunsAndChangesLastOneRun) {
  // Under /tmp, which every user may enter: the suite's own folder may sit in a clone that only its
  // owner can reach, and the unprivileged child must get as far as the store.
  testsupport::TempFolder folder("prefs-readonly", "/tmp");
  const std::filesystem::path file = folder.Path() / GetParam().fileName;
  {
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, [](std::string_view) {}});
    store->SetInt("TotalMoves", 120);
    store->SetFloat("mySoundMusic", 0.15f);
    store->SetString("CONTROLS", "GESTURES");
    store->SetInt("1_0", 3);
  }
  const std::string bytes = ReadFile(file);
  ASSERT_EQ(chmod(file.c_str(), GetParam().fileMode), 0);
  ASSERT_EQ(chmod(folder.Path().c_str(), GetParam().folderMode), 0);

  const std::string first = RunUnprivileged(folder.Path(), [&] { return PlayOnce(file); });
  const std::string second = RunUnprivileged(folder.Path(), [&] { return PlayOnce(file); });
  chmod(folder.Path().c_str(), 0700);  // so that the folder can be removed by a user who is not root

  const std::string expected =
      "TotalMoves=120 mySoundMusic=0.15 CONTROLS=GESTURES 1_0=3 | after playing TotalMoves=127 2_0=3\n"
      "Preferences: store \"" +
      file.string() + "\" cannot be written (" + GetParam().reason +
      "); playing on with the 4 values it holds, changes kept in memory for this run";
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected) << "the second run starts from the same values";
  EXPECT_TRUE(ReadFile(file) == bytes) << "the store file is unchanged";
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SqliteReadOnlyTest,
    ::testing::Values(ReadOnlyCase{"ReadOnlyFileInAWritableFolder", "prefs.sqlite", 0444, 0777,
                                   "the file is read-only"},
                      ReadOnlyCase{"WritableFileInAReadOnlyFolder", "prefs.sqlite", 0666, 0555,
                                   "attempt to write a readonly database"},
                      ReadOnlyCase{"ReadOnlyFileInAReadOnlyFolder", "saved game?mode=rw#1 100%.sqlite", 0444,
                                   0555, "the file is read-only"}),
    [](const ::testing::TestParamInfo<ReadOnlyCase>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
