// The game's fourteen achievements and two leaderboards: the names the services client knows
// them by, in the order of the checks, with the translation keys the screens show them with.
#pragma once

#include <span>
#include <string_view>

namespace game {

struct AchievementEntry {
  std::string_view name;            // as registered with the services client, exactly
  std::string_view titleKey;        // translation of the name
  std::string_view descriptionKey;  // translation of what earns it
};

struct LeaderboardEntry {
  std::string_view name;
  std::string_view titleKey;
};

class AchievementCatalog {
 public:
  static constexpr std::string_view kFirstSteps = "First Steps";
  static constexpr std::string_view kStarter = "Starter";
  static constexpr std::string_view kChaser = "Chaser";
  static constexpr std::string_view kLongRun = "Long Run";
  static constexpr std::string_view kMasterKey = "Master Key";
  static constexpr std::string_view kHacker = "Hacker";
  static constexpr std::string_view kSniperElite = "Sniper Elite";
  static constexpr std::string_view kBreakAway = "Break Away";
  static constexpr std::string_view kLiquidator = "Liquidator";
  static constexpr std::string_view kInformant = "Informant";
  static constexpr std::string_view kPicklocks = "Picklocks";
  static constexpr std::string_view kSpy = "Spy";
  static constexpr std::string_view kWayOut = "Way Out";
  static constexpr std::string_view kSpyShot = "Spy Shot";

  static constexpr std::string_view kSpies = "Leaderboard of Spies";
  static constexpr std::string_view kInformants = "Leaderboard of Informants";

  // Every achievement, in the order the checks request them.
  static std::span<const AchievementEntry> Achievements();
  // Both leaderboards: the moves board first.
  static std::span<const LeaderboardEntry> Leaderboards();
};

}  // namespace game
