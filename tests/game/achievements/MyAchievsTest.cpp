// The achievements a player's lifetime totals earn at sign-in, through the local services backend:
// prepared stores against the achievements each unlocks, the band edges, the progress count, the
// leaderboards, and a sign-in that has not completed yet.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "game/achievements/AchievementCatalog.h"
#include "game/achievements/MyAchievs.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameTypes.h"

namespace game {
namespace {

using Names = std::set<std::string>;
using Totals = std::map<std::string_view, int>;

// One prepared store and what it must earn. Totals that are not listed stay unset, and the names
// form a set, so the comparison is exact but ignores the order of unlocking. The keys are string
// views that own nothing: they must point at text that lives as long as the test parameters, as
// string constants do.
struct StoreCase {
  const char* what;
  Totals totals;
  bool lastLevelOpen;
  Names unlocked;
};

// Preferences and game services are global, so each test installs its own in-memory store and
// local client before any component exists. The world is a member and is therefore built before
// the constructor's body runs; the types are registered in time because components are added only
// later, by StartMenu.
class MyAchievsTest : public ::testing::Test {
 protected:
  MyAchievsTest() {
    RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    auto local = std::make_unique<engine::LocalGameServices>(engine::LocalGameServicesDesc{});
    // Taken before the move, which leaves `local` empty; GameServices owns the client from then
    // on.
    services = local.get();
    engine::GameServices::Use(std::move(local));
  }
  // The body runs before the members are destroyed, so the client is already withdrawn when the
  // world goes.
  ~MyAchievsTest() override { engine::GameServices::Use(std::unique_ptr<engine::GameServicesClient>()); }

  // The menu starts: the component reads the totals when first enabled.
  MyAchievs& StartMenu() {
    // Each call adds another component to the same world, with its own copy of the totals. The
    // single frame enables it, so whatever it should count must be in the store before this call.
    MyAchievs* achievs = world.CreateObject("Achievements").AddComponent<MyAchievs>();
    host.RunFrames(1);
    return *achievs;
  }
  // Asks the backend about each name in the catalogue, so an unlocked name outside the catalogue
  // would not show up here.
  Names Unlocked() const {
    Names names;
    for (const AchievementEntry& entry : AchievementCatalog::Achievements()) {
      if (services->IsUnlocked(entry.name)) names.emplace(entry.name);
    }
    return names;
  }
  // Writes over the store without clearing it: keys from an earlier call that are not in `totals`
  // keep their values. Level "5_7" is the one whose open marker counts as having finished the
  // game.
  static void Prepare(const Totals& totals, bool lastLevelOpen) {
    engine::PreferenceStore& store = engine::Preferences::Store();
    for (const auto& [key, value] : totals) store.SetInt(key, value);
    if (lastLevelOpen) MarkOpen(store, "5_7");
  }

  engine::World world;
  engine::HeadlessHost host{world};
  // Borrowed from GameServices; not to be used once a test installs another client.
  engine::LocalGameServices* services = nullptr;
};

class PreparedStoreTest : public MyAchievsTest, public ::testing::WithParamInterface<StoreCase> {};

// The rows probe both sides of each limit. Doors show a band that closes again: 99 earns nothing,
// 100 and 124 earn "Master Key", 125 earns nothing. The stored progress must equal the number of
// names, so "moves12000" expects "First Steps" and "Chaser" and a progress of 2.
TEST_P(PreparedStoreTest, SignInUnlocksExactlyTheAchievementsTheTotalsEarn) {
  const StoreCase& store = GetParam();
  // Has to come before StartMenu, which is when the totals are read.
  Prepare(store.totals, store.lastLevelOpen);
  MyAchievs& achievs = StartMenu();
  achievs.Login();
  EXPECT_EQ(Unlocked(), store.unlocked);
  EXPECT_EQ(engine::Preferences::Store().GetInt(kAchievementProgress),
            static_cast<int>(store.unlocked.size()));
}

// Every row signs in once, on a fresh store holding only its totals.
INSTANTIATE_TEST_SUITE_P(
    Totals, PreparedStoreTest,
    ::testing::Values(StoreCase{"nothing", {}, false, {}},
                      StoreCase{"moves99", {{kTotalMoves, 99}}, false, {}},
                      StoreCase{"moves100", {{kTotalMoves, 100}}, false, {"First Steps"}},
                      StoreCase{"moves1000", {{kTotalMoves, 1000}}, false, {"First Steps", "Starter"}},
                      StoreCase{"moves9998", {{kTotalMoves, 9998}}, false, {"First Steps", "Starter"}},
                      // The bands' upper ends are 9998 and 29998: one more move earns only the first.
                      StoreCase{"moves9999", {{kTotalMoves, 9999}}, false, {"First Steps"}},
                      StoreCase{"moves12000", {{kTotalMoves, 12000}}, false, {"First Steps", "Chaser"}},
                      StoreCase{"moves29999", {{kTotalMoves, 29999}}, false, {"First Steps"}},
                      StoreCase{"moves30000", {{kTotalMoves, 30000}}, false, {"First Steps", "Long Run"}},
                      StoreCase{"doors99", {{kTotalDoors, 99}}, false, {}},
                      StoreCase{"doors100", {{kTotalDoors, 100}}, false, {"Master Key"}},
                      StoreCase{"doors124", {{kTotalDoors, 124}}, false, {"Master Key"}},
                      StoreCase{"doors125", {{kTotalDoors, 125}}, false, {}},
                      StoreCase{"terminals4", {{kTotalTerminals, 4}}, false, {}},
                      StoreCase{"terminals5", {{kTotalTerminals, 5}}, false, {"Hacker"}},
                      StoreCase{"cameras4", {{kTotalCameraCatches, 4}}, false, {}},
                      StoreCase{"cameras5", {{kTotalCameraCatches, 5}}, false, {"Spy Shot"}},
                      StoreCase{"snipers100", {{kTotalSniperShots, 100}}, false, {"Sniper Elite"}},
                      StoreCase{"enemies99", {{kTotalEnemiesKilled, 99}}, false, {}},
                      StoreCase{"enemies999", {{kTotalEnemiesKilled, 999}}, false, {"Break Away"}},
                      StoreCase{
                          "enemies1000", {{kTotalEnemiesKilled, 1000}}, false, {"Break Away", "Liquidator"}},
                      StoreCase{"cases79", {{kTotalCases, 79}}, false, {}},
                      StoreCase{"cases80", {{kTotalCases, 80}}, false, {"Informant"}},
                      StoreCase{"qte80", {{kTotalQteAttempts, 80}}, false, {"Picklocks"}},
                      // Finishing the game with one hint ever used is still "Spy", never "Way Out".
                      StoreCase{"lastLevelOneHint", {{kTotalHintsUsed, 1}}, true, {"Spy"}},
                      StoreCase{"lastLevelNoHints", {}, true, {"Spy", "Way Out"}},
                      StoreCase{"noLastLevelNoHints", {{kTotalLevelsCompleted, 39}}, false, {}},
                      StoreCase{"sixAtOnce",
                                {{kTotalMoves, 12000},
                                 {kTotalDoors, 110},
                                 {kTotalTerminals, 7},
                                 {kTotalEnemiesKilled, 150},
                                 {kTotalHintsUsed, 2}},
                                true,
                                {"First Steps", "Chaser", "Master Key", "Hacker", "Break Away", "Spy"}}),
    [](const ::testing::TestParamInfo<StoreCase>& row) { return std::string(row.param.what); });

TEST_F(MyAchievsTest, TheLastLevelIsReadAtTheCheckAndTheTotalsAtTheMenusStart) {
  MyAchievs& achievs = StartMenu();
  // Won while the menu stays open: the marker counts at once, the totals at the next menu start.
  Prepare({{kTotalMoves, 500}}, true);
  achievs.Login();
  // "First Steps" is missing although the store now holds 500 moves, because the component still
  // has the 0 it read at the start. Its hint count is 0 as well, which is why "Way Out" comes
  // along with "Spy".
  EXPECT_EQ(Unlocked(), (Names{"Spy", "Way Out"}));
  EXPECT_EQ(achievs.moves, 0);
}

TEST_F(MyAchievsTest, SigningInAgainKeepsTheProgressWithinTheAchievementsRequested) {
  Prepare({{kTotalMoves, 12000}, {kTotalCases, 90}}, false);
  MyAchievs& achievs = StartMenu();
  achievs.Login();
  achievs.Login();
  achievs.ShowAllLeaderboards();
  // 12000 moves earn "First Steps" and "Chaser", 90 cases earn "Informant": three. The second
  // Login and the leaderboards call must not count them again and arrive at 6 or more.
  EXPECT_EQ(achievs.progress, 3);
  EXPECT_EQ(engine::Preferences::Store().GetInt(kAchievementProgress), 3);
  // The next menu visit starts counting again and finds the same three.
  MyAchievs& next = StartMenu();
  next.Login();
  EXPECT_EQ(engine::Preferences::Store().GetInt(kAchievementProgress), 3);
}

TEST_F(MyAchievsTest, TheLeaderboardsGetTheMovesAndCasesAndKeepTheBest) {
  Prepare({{kTotalMoves, 420}, {kTotalCases, 12}}, false);
  StartMenu().Login();
  EXPECT_EQ(services->BestScore(AchievementCatalog::kSpies), 420);
  EXPECT_EQ(services->BestScore(AchievementCatalog::kInformants), 12);
  // The store was erased since: the lower totals are reported and the best stays.
  engine::Preferences::Store().DeleteAll();
  Prepare({{kTotalMoves, 30}}, false);
  // Works without a Login on this new component, because the client is still signed in from the
  // first visit. The cases key was erased and not written again, yet the best of 12 holds just as
  // 420 holds against 30.
  StartMenu().ShowAllLeaderboards();
  EXPECT_EQ(services->BestScore(AchievementCatalog::kSpies), 420);
  EXPECT_EQ(services->BestScore(AchievementCatalog::kInformants), 12);
}

// A platform's client whose sign-in completes only when the test says so.
class SlowSignIn final : public engine::GameServicesClient {
 public:
  bool IsInitialised() const override { return signedIn; }
  // Only counts the call; signedIn stays false until the test sets it, which is how a sign-in
  // stays under way.
  void ManagedInitialisation() override { ++signInStarts; }
  void UnlockAchievement(std::string_view name) override { requests.emplace_back(name); }
  void ReportScore(std::int64_t score, std::string_view leaderboard) override {
    // Joins name and score in one entry, such as "Leaderboard of Spies=150", so that a single list
    // keeps unlocks, scores and screens in the order they were asked for.
    requests.push_back(std::string(leaderboard) + "=" + std::to_string(score));
  }
  void ShowLeaderboards() override { requests.emplace_back("leaderboards screen"); }
  void ShowAchievements() override { requests.emplace_back("achievements screen"); }

  bool signedIn = false;
  int signInStarts = 0;
  std::vector<std::string> requests;
};

TEST_F(MyAchievsTest, WhileSignInIsUnderWayNothingIsRequestedOrReported) {
  auto slow = std::make_unique<SlowSignIn>();
  // Taken before ownership moves to GameServices; it stays valid until the fixture's destructor
  // replaces the client.
  SlowSignIn& client = *slow;
  engine::GameServices::Use(std::unique_ptr<engine::GameServicesClient>(std::move(slow)));
  // The installed client is not the local one, so there is no local backend to hand out.
  EXPECT_EQ(engine::GameServices::Local(), nullptr);
  Prepare({{kTotalMoves, 150}, {kTotalCases, 3}}, false);
  MyAchievs& achievs = StartMenu();
  achievs.Login();
  achievs.ShowAllLeaderboards();
  achievs.ShowAllAchievemnets();
  achievs.SubmitAchievemnts();
  EXPECT_EQ(client.signInStarts, 1) << "only Login starts the sign-in";
  EXPECT_TRUE(client.requests.empty());
  // HasKey rather than a value of 0: the progress must not have been written at all.
  EXPECT_FALSE(engine::Preferences::Store().HasKey(kAchievementProgress));

  client.signedIn = true;
  achievs.Login();
  achievs.ShowAllAchievemnets();
  // Still 1: a Login on a client that is already signed in goes straight to the requests.
  EXPECT_EQ(client.signInStarts, 1);
  // The order counts: achievements first, then both scores, then the screen, with nothing sent
  // twice. 150 moves pass the 100 of "First Steps"; 3 cases earn nothing but are still reported as
  // a score.
  EXPECT_EQ(client.requests,
            (std::vector<std::string>{"First Steps", "Leaderboard of Spies=150",
                                      "Leaderboard of Informants=3", "achievements screen"}));
}

}  // namespace
}  // namespace game
