// The game-services client as the game sees it: sign-in, achievement unlocks and leaderboard
// scores by name, and the platform's own achievements and leaderboards screens.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What a platform backend must provide, beside the local one:
// - every call is made on the main thread and returns at once; work that takes longer (sign-in,
//   network requests) completes in the background, and nothing is reported back to the game
//   except through IsInitialised, which the game polls whenever it is about to act;
// - the names are the game's own achievement and leaderboard names; mapping them to the
//   platform's identifiers is the backend's configuration;
// - requesting an achievement that is already unlocked, or reporting a score lower than the
//   best one, is harmless;
// - a request made before sign-in has completed may be dropped (the game never makes one);
// - the Show calls put the platform's screen over the game and return at once;
// - the sign-in state belongs to the client and outlasts scene changes.
class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;
  GameServicesClient() = default;
  GameServicesClient(const GameServicesClient&) = delete;
  GameServicesClient& operator=(const GameServicesClient&) = delete;

  // True once the client has signed in and is ready; false before.
  virtual bool IsInitialised() const = 0;
  // Starts sign-in; it may complete later, so IsInitialised right after it can still be false.
  virtual void ManagedInitialisation() = 0;
  // Requests the unlock of the achievement of that name.
  virtual void UnlockAchievement(std::string_view name) = 0;
  // Records the score on the leaderboard of that name.
  virtual void ReportScore(std::int64_t score, std::string_view leaderboard) = 0;
  // Puts the leaderboards screen over the game.
  virtual void ShowLeaderboards() = 0;
  // Puts the achievements screen over the game.
  virtual void ShowAchievements() = 0;
};

}  // namespace engine
