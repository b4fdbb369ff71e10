// The achievement and leaderboard list.
#include "game/achievements/AchievementCatalog.h"

#include <array>

namespace game {
namespace {

using C = AchievementCatalog;

// Two tables fixed at compile time pair ids from the header with dotted text names, and the two
// accessors hand them out as read-only views. The count in the type must grow with the rows: a
// fifteenth row under 14 fails to compile, while a missing one leaves a blank entry at the end.
constexpr std::array<AchievementEntry, 14> kAchievements = {{
    {C::kFirstSteps, "ach.first_steps", "ach.first_steps.about"},
    {C::kStarter, "ach.starter", "ach.starter.about"},
    {C::kChaser, "ach.chaser", "ach.chaser.about"},
    {C::kLongRun, "ach.long_run", "ach.long_run.about"},
    {C::kMasterKey, "ach.master_key", "ach.master_key.about"},
    {C::kHacker, "ach.hacker", "ach.hacker.about"},
    {C::kSniperElite, "ach.sniper_elite", "ach.sniper_elite.about"},
    {C::kBreakAway, "ach.break_away", "ach.break_away.about"},
    {C::kLiquidator, "ach.liquidator", "ach.liquidator.about"},
    {C::kInformant, "ach.informant", "ach.informant.about"},
    {C::kPicklocks, "ach.picklocks", "ach.picklocks.about"},
    {C::kSpy, "ach.spy", "ach.spy.about"},
    {C::kWayOut, "ach.way_out", "ach.way_out.about"},
    {C::kSpyShot, "ach.spy_shot", "ach.spy_shot.about"},
}};

constexpr std::array<LeaderboardEntry, 2> kLeaderboards = {{
    {C::kSpies, "board.spies"},
    {C::kInformants, "board.informants"},
}};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and keeps the table's
// row order.
std::span<const AchievementEntry> AchievementCatalog::Achievements() { return kAchievements; }

std::span<const LeaderboardEntry> AchievementCatalog::Leaderboards() { return kLeaderboards; }

}  // namespace game
