// The achievement checks and leaderboard reports.
#include "game/achievements/MyAchievs.h"

#include "engine/prefs/Preferences.h"
#include "engine/services/GameServices.h"
#include "game/achievements/AchievementCatalog.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

using C = AchievementCatalog;

// The game's last level: its open marker means the whole game was played through.
constexpr std::string_view kLastLevel = "5_7";

// The move bands end at 9998 and 29998: a total of exactly 9999 or 29999 earns neither band.
constexpr int kStarterMoves = 1000;
constexpr int kStarterMovesTop = 9998;
constexpr int kChaserMoves = 10000;
constexpr int kChaserMovesTop = 29998;
constexpr int kLongRunMoves = 30000;
constexpr int kFirstStepsMoves = 100;
// "Master Key" is only for a door total in this band; a player past it no longer requests it.
constexpr int kMasterKeyDoors = 100;
// Inclusive: a total of 124 doors still requests the achievement, 125 does not.
constexpr int kMasterKeyDoorsTop = 124;
constexpr int kHackerTerminals = 5;
constexpr int kSniperEliteShots = 100;
constexpr int kBreakAwayEnemies = 100;
constexpr int kLiquidatorEnemies = 1000;
constexpr int kInformantCases = 80;
constexpr int kPicklocksAttempts = 80;
constexpr int kSpyShotCatches = 5;

engine::GameServicesClient& Client() { return engine::GameServices::Client(); }

// Both ends count as inside. With the Starter band, 1000 and 9998 pass while 999 and 9999 fail.
bool InBand(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// Fills the fields before any check reads them; until then they hold their default zeros.
void MyAchievs::OnFirstEnable() { CheckAllStats(); }

// Takes a snapshot: the checks and score reports use these fields, not the store, so totals that
// change later count only after another call. It leaves progress and the requested names alone.
void MyAchievs::CheckAllStats() {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  moves = store.GetInt(kTotalMoves);
  cameras = store.GetInt(kTotalCameraCatches);
  levels = store.GetInt(kTotalLevelsCompleted);
  enemies = store.GetInt(kTotalEnemiesKilled);
  cases = store.GetInt(kTotalCases);
  qte = store.GetInt(kTotalQteAttempts);
  snipers = store.GetInt(kTotalSniperShots);
  doors = store.GetInt(kTotalDoors);
  hints = store.GetInt(kTotalHintsUsed);
  terminals = store.GetInt(kTotalTerminals);
}

// Asks twice whether the client is ready, because initialisation may finish within the call or
// later. If it finishes at once, this same call goes on to report.
void MyAchievs::Login() {
  if (!Client().IsInitialised()) Client().ManagedInitialisation();
  // Sign-in may still be under way; a later Login reports.
  if (!Client().IsInitialised()) return;
  SubmitAchievemnts();
  SubmitResultToLeaderboards();
}

// The guard stands here because this can also be called without Login. The single checks have no
// guard of their own.
void MyAchievs::SubmitAchievemnts() {
  if (!Client().IsInitialised()) return;
  CheckSteps();
  CheckDoors();
  CheckTerminals();
  CheckSniperShots();
  CheckEnemies();
  CheckCases();
  CheckQTE();
  CheckAllGame();
  CheckAllGameNoHints();
  CheckCameraCaught();
  // Must stay last: the checks above raise progress, and storing it earlier would save a count
  // without their requests.
  CheckAchievementProgress();
}

void MyAchievs::SubmitResultToLeaderboards() {
  if (!Client().IsInitialised()) return;
  // The fields are int, so each total is widened to the 64-bit score that is reported.
  Client().ReportScore(static_cast<std::int64_t>(moves), C::kSpies);
  Client().ReportScore(static_cast<std::int64_t>(cases), C::kInformants);
}

void MyAchievs::ShowAllLeaderboards() {
  if (!Client().IsInitialised()) return;
  // Reports first, so the current field values are sent before the screen is opened.
  SubmitResultToLeaderboards();
  Client().ShowLeaderboards();
}

void MyAchievs::ShowAllAchievemnets() {
  if (!Client().IsInitialised()) return;
  Client().ShowAchievements();
}

// The client is called on every request, even for a name already in the set; only the count
// ignores repeats. The set keeps the view and not the text, so pass only names that outlive the
// component, such as the catalogue's constants.
void MyAchievs::Request(std::string_view name) {
  Client().UnlockAchievement(name);
  m_requested.insert(name);
  progress = static_cast<int>(m_requested.size());
}

// The middle bands exclude each other, while the first threshold has no upper end. For example,
// 12000 moves request First Steps and Chaser but not Starter, and 30000 request First Steps and
// Long Run.
void MyAchievs::CheckSteps() {
  if (moves >= kFirstStepsMoves) Request(C::kFirstSteps);
  if (InBand(moves, kStarterMoves, kStarterMovesTop)) Request(C::kStarter);
  if (InBand(moves, kChaserMoves, kChaserMovesTop)) Request(C::kChaser);
  if (moves >= kLongRunMoves) Request(C::kLongRun);
}

void MyAchievs::CheckDoors() {
  if (InBand(doors, kMasterKeyDoors, kMasterKeyDoorsTop)) Request(C::kMasterKey);
}

void MyAchievs::CheckTerminals() {
  if (terminals >= kHackerTerminals) Request(C::kHacker);
}

void MyAchievs::CheckSniperShots() {
  if (snipers >= kSniperEliteShots) Request(C::kSniperElite);
}

void MyAchievs::CheckEnemies() {
  // The early return relies on the Liquidator threshold being the higher one: 1000 enemies request
  // both, 999 only Break Away.
  if (enemies < kBreakAwayEnemies) return;
  Request(C::kBreakAway);
  if (enemies >= kLiquidatorEnemies) Request(C::kLiquidator);
}

void MyAchievs::CheckCases() {
  if (cases >= kInformantCases) Request(C::kInformant);
}

void MyAchievs::CheckQTE() {
  if (qte >= kPicklocksAttempts) Request(C::kPicklocks);
}

bool MyAchievs::IsGameFinished() const { return IsMarkedOpen(engine::Preferences::Store(), kLastLevel); }

void MyAchievs::CheckAllGame() {
  // "Spy" asks only for the last level; a player who used hints earns it too.
  if (IsGameFinished()) Request(C::kSpy);
}

void MyAchievs::CheckAllGameNoHints() {
  // The marker comes from the store now, but hints comes from the snapshot. Its default of 0 also
  // passes, so CheckAllStats must have run before.
  if (IsGameFinished() && hints == 0) Request(C::kWayOut);
}

void MyAchievs::CheckCameraCaught() {
  if (cameras >= kSpyShotCatches) Request(C::kSpyShot);
}

void MyAchievs::CheckAchievementProgress() {
  // Overwrites the stored value with this component's own count, which starts at 0 for each new
  // component.
  engine::Preferences::Store().SetInt(kAchievementProgress, progress);
}

}  // namespace game
