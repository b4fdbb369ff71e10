// The local services backend: requests before sign-in are dropped, the best score is kept, and
// unlocks and scores outlive the program and the page.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/PrefixedBrowserStorage.h"
#include "tests/engine/prefs/FakeBrowserStorage.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

// Drives a services object through its public calls and checks both the answers it gives and the
// exact lines it logs. The fixture's tests use default settings. The others build their own
// object: with no store, with one in memory damaged beforehand, with a SQLite file written by a
// child process, or with browser storage under a key prefix. ManagedInitialisation has to come
// before unlocks and score reports, while stored results can be read without it. The log is
// reached through static calls and outlives a services object, so it is cleared before the calls
// whose lines are compared.
constexpr const char* kSpies = "Leaderboard of Spies";

class LocalGameServicesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the clear also discards anything that building
  // services logged.
  LocalGameServicesTest() { Log::Clear(); }
  LocalGameServices services{LocalGameServicesDesc{}};
};

TEST_F(LocalGameServicesTest, RequestsBeforeSignInAreDroppedWithOneLineEach) {
  EXPECT_FALSE(services.IsInitialised());
  services.UnlockAchievement("Spy");
  services.ReportScore(40, kSpies);
  EXPECT_FALSE(services.IsUnlocked("Spy"));
  EXPECT_FALSE(services.BestScore(kSpies).has_value());
  // The whole log is compared, so the two queries above must not add lines of their own.
  EXPECT_EQ(Log::Texts(), (std::vector<std::string>{
                              "GameServices: unlock \"Spy\" before sign-in dropped",
                              "GameServices: score \"Leaderboard of Spies\" before sign-in dropped"}));
  services.ManagedInitialisation();
  EXPECT_TRUE(services.IsInitialised());
  services.UnlockAchievement("Spy");
  services.UnlockAchievement("");
  EXPECT_TRUE(services.IsUnlocked("Spy"));
  EXPECT_FALSE(services.IsUnlocked("spy")) << "names are exact";
  // Only the last line is checked, since signing in and the valid unlock may log as well.
  EXPECT_EQ(Log::Texts().back(), "GameServices: unlock without a name dropped");
}

TEST_F(LocalGameServicesTest, ARepeatedUnlockIsHarmlessAndLoggedOnce) {
  services.ManagedInitialisation();
  services.ManagedInitialisation();
  // Cleared after both sign-ins, so that only the two unlock calls count.
  Log::Clear();
  services.UnlockAchievement("Hacker");
  services.UnlockAchievement("Hacker");
  EXPECT_EQ(Log::Texts(), std::vector<std::string>{"GameServices: achievement \"Hacker\" unlocked"});
}

struct ScoreCase {
  std::vector<std::int64_t> reports;
  std::int64_t best;
};

TEST_F(LocalGameServicesTest, TheLeaderboardKeepsTheBestOfEveryScoreReported) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::vector<ScoreCase> cases = {
      {{5, 3}, 5},        // a lower second report leaves the best
      {{3, 5}, 5},        // a higher one replaces it
      {{7, 7}, 7},        // the same score twice
      {{-4, -9}, -4},     // negative scores compare as numbers
      {{0, kMax}, kMax},  // the whole 64-bit range, beyond the store's 32-bit integers
      {{kMin, -1}, -1},
  };
  services.ManagedInitialisation();
  for (size_t i = 0; i < cases.size(); ++i) {
    // One services object serves all the cases, so each needs its own board: on a shared one the 7
    // of the third case would hide the -4 of the fourth.
    const std::string board = "board " + std::to_string(i);
    for (std::int64_t score : cases[i].reports) services.ReportScore(score, board);
    EXPECT_EQ(services.BestScore(board), cases[i].best) << board;
  }
  // No score is told apart from a score of 0.
  EXPECT_FALSE(services.BestScore("never reported").has_value());
}

TEST(LocalGameServicesStore, ADamagedStoredScoreIsReportedOnceAndReplacedByTheNextReport) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  // The text begins with digits on purpose. A parser that stopped at the first letter would read
  // 12, and the later report of 3 would lose to it.
  store->SetString(LocalGameServices::LeaderboardKey(kSpies), "12abc");
  LocalGameServices services({std::move(store)});
  services.ManagedInitialisation();
  Log::Clear();
  services.ReportScore(3, kSpies);
  EXPECT_EQ(Log::Texts(),
            std::vector<std::string>{
                "GameServices: stored score \"12abc\" of \"Leaderboard of Spies\" is not a number; ignored"});
  EXPECT_EQ(services.BestScore(kSpies), 3);
}

TEST(LocalGameServicesStore, ShowCallsOpenTheGamesScreensOrSayThereIsNone) {
  LocalGameServices services({});
  Log::Clear();
  services.ShowAchievements();
  EXPECT_EQ(Log::Texts(), std::vector<std::string>{"GameServices: no screen to show the achievements on"});
  std::vector<ServicesScreen> opened;
  // Sign-in is never called in this test, yet the opener must be reached, in the order of the
  // calls.
  services.SetScreenOpener([&opened](ServicesScreen screen) { opened.push_back(screen); });
  services.ShowLeaderboards();
  services.ShowAchievements();
  EXPECT_EQ(opened,
            (std::vector<ServicesScreen>{ServicesScreen::Leaderboards, ServicesScreen::Achievements}));
}

// A program that signs in, unlocks, reports and ends without closing anything, as a killed game does.
void RunAndExit(const std::filesystem::path& file) {
  LocalGameServices services({SqlitePreferenceStore::Open({file, {}})});
  services.ManagedInitialisation();
  services.UnlockAchievement("First Steps");
  services.ReportScore(12000, kSpies);
  // Lower than the score before it, so the file must still hold 12000 afterwards.
  services.ReportScore(9000, kSpies);
  // _exit runs no destructors or exit handlers, so neither services nor its store is closed.
  // Whatever the parent finds must have been written by the calls above.
  _exit(0);
}

TEST(LocalGameServicesStore, UnlocksAndScoresSurviveTheEndOfTheProgramThatMadeThem) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "services.sqlite";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child never comes back from this call, so the checks below run in the parent alone.
  if (child == 0) RunAndExit(file);
  int status = 0;
  // Waiting first ensures that the child has finished with the file before it is opened again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  LocalGameServices again({SqlitePreferenceStore::Open({file, {}})});
  EXPECT_FALSE(again.IsInitialised()) << "each run signs in anew";
  EXPECT_TRUE(again.IsUnlocked("First Steps"));
  EXPECT_FALSE(again.IsUnlocked("Starter"));
  EXPECT_EQ(again.BestScore(kSpies), 12000);
}

TEST(LocalGameServicesStore, OnTheWebUnlocksSurviveAReloadAndAnErasedSavedGame) {
  testing::FakeSite site;
  // Each call builds new storage objects over the same site, which is the only thing carried
  // across the reload.
  const auto open = [&site] {
    return WebPreferenceStore::Open({std::make_unique<PrefixedBrowserStorage>(
                                         std::make_unique<testing::FakeBrowserStorage>(site), "services:"),
                                     {}});
  };
  {
    LocalGameServices services({open()});
    services.ManagedInitialisation();
    services.UnlockAchievement("Informant");
    services.ReportScore(81, "Leaderboard of Informants");
  }
  // The game's own store on the same site, erased from the settings.
  std::unique_ptr<PreferenceStore> game =
      WebPreferenceStore::Open({std::make_unique<testing::FakeBrowserStorage>(site), {}});
  game->SetInt("TotalCases", 81);
  // This store uses the site without a prefix, so its erase has to spare the entries that the
  // services wrote.
  game->DeleteAll();

  LocalGameServices reloaded({open()});
  EXPECT_TRUE(reloaded.IsUnlocked("Informant"));
  EXPECT_EQ(reloaded.BestScore("Leaderboard of Informants"), 81);
  // rfind from position 0 tests for a prefix. TotalCases has none, so the loop also fails if the
  // erase left it behind.
  for (const auto& [key, value] : site.entries) EXPECT_EQ(key.rfind("services:", 0), 0u) << key;
}

}  // namespace
}  // namespace engine
