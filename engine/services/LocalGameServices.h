// The game-services backend that needs no platform: sign-in succeeds at once, and unlocks and best
// scores are kept in a preference store of their own, each written before the call returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/GameServicesClient.h"

namespace engine {

// Which of the two screens a Show call asks for.
enum class ServicesScreen { Achievements, Leaderboards };

// Opens one of the game's own screens over the running scene; the game installs it.
using ServicesScreenOpener = std::function<void(ServicesScreen screen)>;

// Setup of the local backend; the zero value keeps everything in memory for the run.
struct LocalGameServicesDesc {
  // Where unlocks and scores live. Its own store, not the game's preferences: erasing the saved
  // game leaves them, as a platform's account would. None: a store in memory.
  std::unique_ptr<PreferenceStore> store;
};

class LocalGameServices final : public GameServicesClient {
 public:
  explicit LocalGameServices(LocalGameServicesDesc desc);

  bool IsInitialised() const override { return m_signedIn; }
  // Signs in at once: the local account is always there.
  void ManagedInitialisation() override;
  // Stores the unlock; before sign-in, or with an empty name, the request is dropped with one line.
  void UnlockAchievement(std::string_view name) override;
  // Keeps the higher of the stored best and the score; before sign-in, or with an empty name,
  // dropped with one line.
  void ReportScore(std::int64_t score, std::string_view leaderboard) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;

  // Whether the achievement of that name has been unlocked, in this run or an earlier one.
  bool IsUnlocked(std::string_view name) const;
  // The best score kept for the leaderboard, or none when nothing (readable) was reported.
  std::optional<std::int64_t> BestScore(std::string_view leaderboard) const;

  // The game's screens, opened by the Show calls; without one a Show call logs one line.
  void SetScreenOpener(ServicesScreenOpener opener) { m_opener = std::move(opener); }

  // The store keys, exposed for the tests that prepare or inspect a store file.
  static std::string AchievementKey(std::string_view name);
  static std::string LeaderboardKey(std::string_view leaderboard);

 private:
  // False, with one line naming the request, when a request cannot be served now.
  bool Accepts(std::string_view what, std::string_view name) const;
  void Open(ServicesScreen screen, std::string_view what);

  std::unique_ptr<PreferenceStore> m_store;
  ServicesScreenOpener m_opener;
  bool m_signedIn = false;
};

}  // namespace engine
