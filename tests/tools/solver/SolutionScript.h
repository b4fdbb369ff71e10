// The runner's scenario that plays a solver's moves: one swipe every few seconds, a lock panel's
// minigame won by calling the move that ends it or lost by a press while the pointer is off the
// green zone, a sniper panel button's shot called once the enemies have moved, and the level's
// state printed just before each next move.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/solver/TurnModel.h"

namespace solvertest {

inline constexpr double kFirstMove = 1.5;
// A step with a shot (2 s), then every enemy's step and turn (2 s), then a panel's end: the model
// ends a panel after the enemies' turn, so the script ends it once they are done.
inline constexpr double kMoveSpacing = 5.0;
inline constexpr double kPanelDelay = 4.2;
inline constexpr double kSnapshotDelay = 4.9;
// After the move, the lock panel's pointer has left the green zone for the first time: a press then
// misses and breaks the lockpick.
inline constexpr double kMissDelay = 1.7;

inline double MoveTime(size_t move) { return kFirstMove + kMoveSpacing * static_cast<double>(move); }

inline engine::Value SolutionScript(const std::string& scene, const std::vector<solver::Move>& moves) {
  static const char* const kSwipes[] = {"Up", "Right", "Down", "Left", "Up"};  // any swipe spends a wait
  engine::Value inputs = engine::Value::array();
  engine::Value calls = engine::Value::array();
  engine::Value snapshots = engine::Value::array();
  for (size_t i = 0; i < moves.size(); ++i) {
    const solver::Move& move = moves[i];
    const double at = MoveTime(i);
    inputs.push_back({{"at", at}, {"direction", kSwipes[move.action]}});
    if (move.lock >= 0) {
      if (!move.lockOpened) inputs.push_back({{"at", at + kMissDelay}, {"key", "Space"}});
      if (move.lockOpened)
        calls.push_back(
            {{"at", at + kPanelDelay},
             {"call", "LockPanel" + std::to_string(move.lock + 1) + "/Green/TrigGreen.SwapMode"}});
    }
    // The panel's buttons are bound to this call with their number.
    if (move.target >= 0)
      calls.push_back({{"at", at + kPanelDelay},
                       {"call", "SniperPanel/SniperAttack.KillTarget"},
                       {"argument", move.target}});
    snapshots.push_back(at + kSnapshotDelay);
  }
  return engine::Value{{"scene", scene},
                       {"seconds", MoveTime(moves.size()) + kMoveSpacing},
                       {"inputs", inputs},
                       {"calls", calls},
                       {"snapshots", snapshots}};
}

}  // namespace solvertest
