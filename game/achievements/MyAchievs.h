// The menu's achievements: at sign-in the lifetime totals, read when the menu started, are held
// against fixed thresholds, every achievement whose condition holds is requested, and the moves
// and briefcase totals are reported to the two leaderboards.
#pragma once

#include <set>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class MyAchievs : public engine::Component {
 public:
  // Reads the ten lifetime totals into their fields.
  void CheckAllStats();
  // Starts sign-in when needed; once signed in, requests the achievements and reports the scores.
  // Bound to the menu's sign-in control.
  void Login();
  // Runs every check in order, then stores the progress; nothing before sign-in.
  void SubmitAchievemnts();
  // Reports the moves and briefcase totals; nothing before sign-in.
  void SubmitResultToLeaderboards();
  // Reports the scores and opens the leaderboards screen; nothing before sign-in. Bound to a menu control.
  void ShowAllLeaderboards();
  // Opens the achievements screen; nothing before sign-in. Bound to a menu control.
  void ShowAllAchievemnets();

  void CheckSteps();
  void CheckDoors();
  void CheckTerminals();
  void CheckSniperShots();
  void CheckEnemies();
  void CheckCases();
  void CheckQTE();
  void CheckAllGame();
  void CheckAllGameNoHints();
  void CheckCameraCaught();
  // Writes progress to "ACH_PROGRESS".
  void CheckAchievementProgress();

  // Fields, in declared order: the lifetime totals as read by CheckAllStats.
  int moves = 0;
  int cameras = 0;
  int levels = 0;  // read, though no achievement asks for it
  int enemies = 0;
  int cases = 0;
  int qte = 0;
  int snipers = 0;
  int doors = 0;
  int hints = 0;
  int terminals = 0;
  // The distinct achievements this component has requested since the menu started.
  int progress = 0;

 protected:
  void OnFirstEnable() override;

 private:
  // Requests the achievement and counts it, once per name, so a second sign-in in the same menu
  // visit leaves the count within the fourteen achievements.
  void Request(std::string_view name);
  // Whether the last level's open marker is stored, read at the time of the check.
  bool IsGameFinished() const;

  std::set<std::string_view> m_requested;  // views of the catalogue's names, which live for the program
};

}  // namespace game
