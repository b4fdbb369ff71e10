// The local services backend.
#include "engine/services/LocalGameServices.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

// Keeps unlocked achievements and best scores in one preference store, under separate key prefixes
// so an achievement and a leaderboard of the same name don't collide. Unlock and score requests
// first pass Accepts, which drops them until ManagedInitialisation has set the sign-in flag;
// IsUnlocked and BestScore read the store without that check. The Show calls also skip it and hand
// the wanted screen to the installed opener.
constexpr int kUnlocked = 1;

// A score is kept as decimal text: the store's integers are 32 bits wide, the scores 64.
std::optional<std::int64_t> ParseScore(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // A value too large for 64 bits comes back as an error, and stop must reach the end, so "120"
  // gives 120 while "120x" gives none.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

LocalGameServices::LocalGameServices(LocalGameServicesDesc desc) : m_store(std::move(desc.store)) {
  // The other methods use m_store without a null check, so it must be filled here.
  if (!m_store) {
    m_store = std::make_unique<MemoryPreferenceStore>(
        MemoryPreferenceStoreDesc{[](std::string_view line) { Log::Warning(line); }});
  }
}

std::string LocalGameServices::AchievementKey(std::string_view name) {
  return "achievement/" + std::string(name);
}

std::string LocalGameServices::LeaderboardKey(std::string_view leaderboard) {
  return "leaderboard/" + std::string(leaderboard);
}

void LocalGameServices::ManagedInitialisation() {
  if (m_signedIn) return;
  m_signedIn = true;
  Log::Info("GameServices: signed in to the local account");
}

bool LocalGameServices::Accepts(std::string_view what, std::string_view name) const {
  if (name.empty()) {
    Log::Warning("GameServices: ", what, " without a name dropped");
    return false;
  }
  if (!m_signedIn) {
    Log::Warning("GameServices: ", what, " \"", name, "\" before sign-in dropped");
    return false;
  }
  return true;
}

void LocalGameServices::UnlockAchievement(std::string_view name) {
  if (!Accepts("unlock", name)) return;
  // A repeated unlock ends here, with no second write or log line.
  if (IsUnlocked(name)) return;
  m_store->SetInt(AchievementKey(name), kUnlocked);
  Log::Info("GameServices: achievement \"", name, "\" unlocked");
}

void LocalGameServices::ReportScore(std::int64_t score, std::string_view leaderboard) {
  if (!Accepts("score", leaderboard)) return;
  const std::optional<std::int64_t> best = BestScore(leaderboard);
  // With a best of 500, a report of 500 writes nothing and 501 replaces it; with no best, even a
  // zero or negative score is stored.
  if (best && *best >= score) return;
  m_store->SetString(LeaderboardKey(leaderboard), std::to_string(score));
}

bool LocalGameServices::IsUnlocked(std::string_view name) const {
  return m_store->GetInt(AchievementKey(name)) == kUnlocked;
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
  const std::string key = LeaderboardKey(leaderboard);
  // Tells a leaderboard never reported to, which is no fault and logs nothing, from a damaged
  // entry.
  if (!m_store->HasKey(key)) return std::nullopt;
  const std::string text = m_store->GetString(key);
  std::optional<std::int64_t> score = ParseScore(text);
  // A damaged entry is replaced by the next report, whatever its score.
  if (!score)
    Log::Warning("GameServices: stored score \"", text, "\" of \"", leaderboard,
                 "\" is not a number; ignored");
  return score;
}

void LocalGameServices::ShowLeaderboards() { Open(ServicesScreen::Leaderboards, "leaderboards"); }

void LocalGameServices::ShowAchievements() { Open(ServicesScreen::Achievements, "achievements"); }

void LocalGameServices::Open(ServicesScreen screen, std::string_view what) {
  // Calling an empty std::function would throw.
  if (!m_opener) {
    Log::Warning("GameServices: no screen to show the ", what, " on");
    return;
  }
  m_opener(screen);
}

}  // namespace engine
