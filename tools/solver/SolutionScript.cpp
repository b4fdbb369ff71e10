// Writes solutions as the runner's scenarios, and finds the loss a level's losing script shows.
#include "tools/solver/SolutionScript.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace solver {

namespace {

const char* const kSwipes[] = {"Up", "Right", "Down", "Left"};

}  // namespace

const char* SolutionScript::WaitSwipe(const SolverLevel* level, int node, bool inverted) {
  if (level == nullptr || node == kNoNode) return kSwipes[0];
  for (int heading = 0; heading < 4; ++heading) {
    // Under inverted controls the swipe that heads nowhere is the one toward the linked side's
    // opposite: the game turns it round before it looks for a link.
    if (level->LinkedToward(node, heading) == kNoNode) return kSwipes[inverted ? (heading + 2) % 4 : heading];
  }
  return kSwipes[0];
}

double SolutionScript::PanelSeconds(const Move& move, const SolverLevel* level) {
  if (move.terminal == 1) return kTerminalSolvedSeconds;
  // A failed terminal is the countdown run out with nothing pressed, then the panel's last second.
  if (move.terminal == 0) return (level != nullptr ? level->TerminalSeconds() : 0) + kTerminalFailedExtra;
  return 0;
}

std::vector<double> SolutionScript::MoveTimes(const std::vector<Move>& moves, const SolverLevel* level) {
  std::vector<double> times{kFirstMove};
  for (const Move& move : moves) times.push_back(times.back() + kMoveSpacing + PanelSeconds(move, level));
  return times;
}

engine::Value SolutionScript::Of(const std::string& scene, const std::vector<Move>& moves, const SolverLevel* level) {
  engine::Value inputs = engine::Value::array();
  engine::Value calls = engine::Value::array();
  engine::Value snapshots = engine::Value::array();
  const std::vector<double> times = MoveTimes(moves, level);
  int node = level != nullptr ? level->Agent() : kNoNode;
  for (size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
    const double at = times[i];
    const bool wait = move.action == kWait;
    inputs.push_back(
        {{"at", at}, {"direction", wait ? WaitSwipe(level, node, move.inverted) : kSwipes[move.Swipe()]}});
    if (!wait && node != kNoNode) node = level->LinkedToward(node, move.action);
    if (move.lock >= 0) {
      if (!move.lockOpened) inputs.push_back({{"at", at + kMissDelay}, {"key", "Space"}});
      if (move.lockOpened)
        calls.push_back(
            {{"at", at + kPanelDelay},
             {"call", "LockPanel" + std::to_string(move.lock + 1) + "/Green/TrigGreen.SwapMode"}});
    }
    // The terminal's puzzle solved by the call that ends it; a failed one is left to its countdown.
    if (move.terminal == 1)
      calls.push_back({{"at", at + kPanelDelay}, {"call", "TerminalPanel/QuestButtonPC.GameWin"}});
    // A click on the panel's button for the target, as a player takes the shot.
    if (move.target >= 0)
      inputs.push_back({{"at", at + kPanelDelay}, {"click", "SniperPanel/Shoot" + std::to_string(move.target + 1)}});
    snapshots.push_back(times[i + 1] - kMoveSpacing + kSnapshotDelay);
  }
  return engine::Value{{"scene", scene},
                       {"seconds", times.back() + kMoveSpacing},
                       {"inputs", inputs},
                       {"calls", calls},
                       {"snapshots", snapshots}};
}

std::optional<std::vector<Move>> SolutionScript::Loss(const SolverLevel& level, const std::vector<Move>& win,
                                                       size_t maxStates) {
  const TurnModel model(level);
  if (auto beside = LossBeside(model, win)) return beside;
  return ShortestLoss(model, maxStates);
}

std::optional<std::vector<Move>> SolutionScript::LossBeside(const TurnModel& model, const std::vector<Move>& win) {
  SearchState state = model.Start();
  std::vector<Move> played;
  std::vector<Successor> next;
  for (const Move& step : win) {
    for (int action = 0; action < kActions; ++action) {
      LossCause cause;
      if (model.Play(state, action, next, cause) != Outcome::Lost) continue;
      played.push_back(TurnModel::MoveFrom(state, action));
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

namespace solver {

std::optional<std::vector<Move>> SolutionScript::ShortestLoss(const TurnModel& model, size_t maxStates) {
  struct Visit {
    SearchState state;
    int parent;
    Move move;
  };
  std::vector<Visit> visits{{model.Start(), -1, {}}};
  std::unordered_multimap<std::uint64_t, size_t> seen{{HashOf(visits[0].state), 0}};
  std::vector<Successor> next;
  for (size_t index = 0; index < visits.size() && visits.size() < maxStates; ++index) {
    for (int action = 0; action < kActions; ++action) {
      LossCause cause;
      const Outcome outcome = model.Play(visits[index].state, action, next, cause);
      if (outcome == Outcome::Lost) {
        std::vector<Move> moves{TurnModel::MoveFrom(visits[index].state, action)};
        for (int at = static_cast<int>(index); visits[static_cast<size_t>(at)].parent >= 0;
             at = visits[static_cast<size_t>(at)].parent)
          moves.insert(moves.begin(), visits[static_cast<size_t>(at)].move);
        return moves;
      }
      if (outcome != Outcome::Going) continue;
      for (const Successor& successor : next) {
        const std::uint64_t hash = HashOf(successor.state);
        const auto [first, last] = seen.equal_range(hash);
        if (std::any_of(first, last, [&](const auto& entry) { return visits[entry.second].state == successor.state; }))
          continue;
        seen.emplace(hash, visits.size());
        visits.push_back({successor.state, static_cast<int>(index), successor.move});
      }
    }
  }
  return std::nullopt;
}

}  // namespace solver
