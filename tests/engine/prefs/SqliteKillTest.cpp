// A writer killed at any moment loses none of the writes that returned, and leaves a readable store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WarningLog;

constexpr int kWrites = 10000;
// The kill comes after at most this many reported writes, so it always lands while the child writes.
constexpr int kLatestKill = 8000;

std::string KeyOf(int i) {
  return "key " + std::to_string(i);
}

// Write i: every third an int, a float, a string, each with its own key and value.
void WriteNumber(PreferenceStore& store, int i) {
  switch (i % 3) {
    case 0:
      store.SetInt(KeyOf(i), i * 7919 - 5000000);
      break;
    case 1:
      store.SetFloat(KeyOf(i), static_cast<float>(i) + 0.25f);
      break;
    default:
      store.SetString(KeyOf(i), "value " + std::to_string(i));
      break;
  }
}

bool HoldsWrite(const PreferenceStore& store, int i) {
  switch (i % 3) {
    case 0:
      return store.GetInt(KeyOf(i), -1) == i * 7919 - 5000000;
    case 1:
      return store.GetFloat(KeyOf(i), -1.0f) == static_cast<float>(i) + 0.25f;
    default:
      return store.GetString(KeyOf(i)) == "value " + std::to_string(i);
  }
}

// The child: performs the writes, reporting each one after it returned, then waits to be killed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, [](std::string_view) {}});
  for (int i = 0; i < kWrites; ++i) {
    WriteNumber(*store, i);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
      _exit(2);
    }
  }
  for (;;) {
    pause();
  }
}

// Reads whole reports from fd until count have arrived (or the pipe ends), appending them.
void ReadReports(int fd, std::vector<int>& reports, std::size_t count) {
  while (reports.size() < count) {
    int report = 0;
    const ssize_t got = read(fd, &report, sizeof report);
    if (got == -1 && errno == EINTR) {
      continue;
    }
    // Each report is one write of less than the pipe's atomic size, so reads never split one.
    if (got != static_cast<ssize_t>(sizeof report)) {
      return;
    }
    reports.push_back(report);
  }
}

TEST(SqliteKillTest, EveryReturnedWriteSurvivesSigkillAtSeededPoints) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    const int killAfter = std::uniform_int_distribution<int>(1, kLatestKill)(random);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", kill after " + std::to_string(killAfter) + " writes");
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.sqlite";

    int fds[2] = {-1, -1};
    ASSERT_EQ(pipe(fds), 0);
    // A small pipe keeps the writer close behind the reports read, so the kill lands mid-run.
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(fds[0]);
      RunWriter(file, fds[1]);
    }
    close(fds[1]);
    std::vector<int> reports;
    ReadReports(fds[0], reports, static_cast<std::size_t>(killAfter));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ReadReports(fds[0], reports, kWrites);
    close(fds[0]);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
    ASSERT_GE(reports.size(), static_cast<std::size_t>(killAfter));
    ASSERT_LT(reports.size(), static_cast<std::size_t>(kWrites)) << "the kill came after the last write";
    WarningLog warnings;
    std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open({file, warnings.Sink()});
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
    int missing = 0;
    for (std::size_t n = 0; n < reports.size(); ++n) {
      ASSERT_EQ(reports[n], static_cast<int>(n));
      missing += HoldsWrite(*store, reports[n]) ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "of " << reports.size() << " reported writes";
    EXPECT_TRUE(warnings.Lines().empty());
  }
}

}  // namespace
}  // namespace engine
