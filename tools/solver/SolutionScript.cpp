// Writes solutions as the runner's scenarios, and finds the loss a level's losing script shows.
#include "tools/solver/SolutionScript.h"

namespace solver {

engine::Value SolutionScript::Of(const std::string& scene, const std::vector<Move>& moves) {
  static const char* const kSwipes[] = {"Up", "Right", "Down", "Left", "Up"};  // any swipe spends a wait
  engine::Value inputs = engine::Value::array();
  engine::Value calls = engine::Value::array();
  engine::Value snapshots = engine::Value::array();
  for (size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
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

std::optional<std::vector<Move>> SolutionScript::LossBeside(const SolverLevel& level, const std::vector<Move>& win) {
  const TurnModel model(level);
  SearchState state = model.Start();
  std::vector<Move> played;
  std::vector<Successor> next;
  for (const Move& step : win) {
    for (int action = 0; action < kActions; ++action) {
      LossCause cause;
      if (model.Play(state, action, next, cause) != Outcome::Lost) continue;
      played.push_back(Move{static_cast<std::uint8_t>(action), -1, false, -1});
      return played;
    }
    // Follow the win's own way through the panels that open on the way.
    LossCause cause;
    if (model.Play(state, step.action, next, cause) != Outcome::Going) return std::nullopt;
    const Successor* taken = nullptr;
    for (const Successor& successor : next) {
      if (successor.move == step) taken = &successor;
    }
    if (taken == nullptr) return std::nullopt;
    state = taken->state;
    played.push_back(step);
  }
  return std::nullopt;
}

}  // namespace solver
