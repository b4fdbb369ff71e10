// A breadth-first search over the compact states, with a flat open-addressing table of the states
// seen; each state is stored once, and the search order is the order they were stored in.
#include "tools/solver/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <variant>

#include "tools/solver/SolverLevel.h"

namespace solver {
namespace {

// Indexed by action number, so the order here must follow the numbering of the actions.
constexpr const char* kActionNames[] = {"Up", "Right", "Down", "Left", "Wait"};

// The states seen so far, each with the state it was reached from and the move that reached it.
class StateTable {
 public:
  // The slot count must stay a power of two, since size - 1 is used as a mask on the hash; Grow
  // keeps this by doubling.
  StateTable() { m_slots.assign(1u << 12, kEmpty); }

  // The index of the state, stored now if it is new; `added` says which.
  int Insert(const SearchState& state, int parent, Move move, bool& added) {
    // At most half the slots are ever filled, so the probe below meets an empty slot and ends.
    // With 4096 slots the table grows on the insert after the 2048th state. Growing comes before
    // the slot is computed because it moves the slots.
    if ((m_states.size() + 1) * 2 > m_slots.size()) Grow();
    const std::uint64_t hash = HashOf(state);
    const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
    size_t slot = hash & (m_slots.size() - 1);
    for (; m_slots[slot] != kEmpty; slot = (slot + 1) & (m_slots.size() - 1)) {
      // The slot keeps the hash's upper half beside the index, so most misses skip the state itself.
      const std::uint32_t index = static_cast<std::uint32_t>(m_slots[slot]);
      if (static_cast<std::uint32_t>(m_slots[slot] >> 32) == tag && m_states[index] == state) {
        added = false;
        return static_cast<int>(index);
      }
    }
    added = true;
    const auto index = static_cast<std::uint32_t>(m_states.size());
    m_slots[slot] = (static_cast<std::uint64_t>(tag) << 32) | index;
    m_states.push_back(state);
    m_parents.push_back(parent);
    m_moves.push_back(move);
    return static_cast<int>(index);
  }

  size_t Size() const { return m_states.size(); }
  const SearchState& State(size_t index) const { return m_states[index]; }

  // The moves from the start to the state, and the states along the way.
  std::vector<Move> PathTo(int index, std::vector<int>& along) const {
    // Follows the parents back to the start, whose parent is -1, then turns both lists round.
    // `along` gets the state each move was made from, without the last: for states 0, 3, 7 the
    // moves are those into 3 and 7, and along is 0, 3.
    std::vector<Move> moves;
    for (int at = index; m_parents[static_cast<size_t>(at)] >= 0; at = m_parents[static_cast<size_t>(at)]) {
      moves.push_back(m_moves[static_cast<size_t>(at)]);
      along.push_back(m_parents[static_cast<size_t>(at)]);
    }
    std::reverse(moves.begin(), moves.end());
    std::reverse(along.begin(), along.end());
    return moves;
  }

 private:
  static constexpr std::uint64_t kEmpty = ~0ull;

  // Slots keep just the upper half of a hash while the position comes from its lower bits, so each
  // state is hashed again. The stored states are distinct, so none are compared, and their indices
  // do not change.
  void Grow() {
    std::vector<std::uint64_t> slots(m_slots.size() * 2, kEmpty);
    for (size_t i = 0; i < m_states.size(); ++i) {
      const std::uint64_t hash = HashOf(m_states[i]);
      size_t slot = hash & (slots.size() - 1);
      while (slots[slot] != kEmpty) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = ((hash >> 32) << 32) | i;
    }
    m_slots = std::move(slots);
  }

  std::vector<std::uint64_t> m_slots;  // upper hash half << 32 | state index
  // These three grow together: one index gives a state, its parent's index and the move between
  // them.
  std::vector<SearchState> m_states;
  std::vector<int> m_parents;
  std::vector<Move> m_moves;
};

// What the search saw on the way, for the reason a level cannot be won.
struct Findings {
  std::vector<bool> reached;   // nodes the agent stood on in some state
  std::uint32_t everOpen = 0;  // doors open in some state
  bool goalReached = false;    // a win with other briefcases than asked for
  int stuck = 0;
  std::map<std::pair<int, int>, int> losses;  // (kind, index) -> count
  bool gaveUp = false;
};

// Movement values index the name table, so the two must keep one order. The text numbers enemies
// from 1, the level from 0.
std::string EnemyText(const SolverLevel& level, int index) {
  static const char* const kMovementNames[] = {"Stationary",  "Patrol",     "Spinner",       "LeftPatrol",
                                               "RightPatrol", "NewSpinner", "NewSpinner360", "Interceptor"};
  const EnemyRules& enemy = level.Enemies()[static_cast<size_t>(index)];
  return "enemy " + std::to_string(index + 1) + " (" + kMovementNames[static_cast<int>(enemy.movement)] +
         " on " + level.NodeText(enemy.start) + ")";
}

std::string CauseText(const SolverLevel& level, LossCause cause) {
  if (cause.kind == LossCause::Kind::Shot) return "shot by marksman " + std::to_string(cause.index + 1);
  return "seen by " + EnemyText(level, cause.index);
}

// The nodes the agent could walk to from its start through the doors the mask lets through.
std::vector<bool> Reachable(const SolverLevel& level, std::uint32_t passableDoors) {
  // A flood fill over the links that ignores enemies, rifles and turns.
  std::vector<bool> seen(static_cast<size_t>(level.NodeCount()), false);
  std::deque<int> open{level.Agent()};
  seen[static_cast<size_t>(level.Agent())] = true;
  while (!open.empty()) {
    const int node = open.front();
    open.pop_front();
    for (int heading = 0; heading < 4; ++heading) {
      const int next = level.LinkedToward(node, heading);
      if (next == kNoNode || seen[static_cast<size_t>(next)]) continue;
      const int door = level.DoorBetween(node, next);
      // A negative door means an open link. Mask 0b101 lets doors 0 and 2 through and stops at
      // door 1.
      if (door >= 0 && (passableDoors & (1u << door)) == 0) continue;
      seen[static_cast<size_t>(next)] = true;
      open.push_back(next);
    }
  }
  return seen;
}

bool AnyReached(const std::vector<bool>& reached, const std::vector<int>& nodes) {
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](int node) { return node != kNoNode && reached[static_cast<size_t>(node)]; });
}

// Expects a door that was open in no searched state, and names the first condition that was not
// met. A group above 0 means a key door, with groups counted from 1; otherwise rules.lock gives
// its lock.
std::string WhyDoorStaysShut(const SolverLevel& level, const Findings& found, int door) {
  const DoorRules& rules = level.Doors()[static_cast<size_t>(door)];
  const std::string where =
      "the door between " + level.NodeText(rules.first) + " and " + level.NodeText(rules.second);
  if (rules.group > 0) {
    const int key = level.KeyNodes()[static_cast<size_t>(rules.group - 1)];
    if (key == kNoNode) return where + ", whose key group " + std::to_string(rules.group) + " has no key";
    if (!found.reached[static_cast<size_t>(key)]) return where + ", whose key lies beyond it";
    return where + ", which a camera shuts again";
  }
  const LockRules& lock = level.Locks()[static_cast<size_t>(rules.lock)];
  if (!AnyReached(found.reached, level.Lockpicks())) return where + ", whose lock's lockpick lies beyond it";
  if (!found.reached[static_cast<size_t>(lock.node)]) return where + ", whose lock is never reached";
  return where + ", whose lock is never reached holding a lockpick while its panel is still on";
}

// The order of these tests matters: a missing goal must be ruled out before Goal() is used as an
// index, and a search that gave up has findings too partial for the later reasons to rest on.
std::string WhyNoWin(const SolverLevel& level, const SolveOptions& options, const Findings& found) {
  if (level.Goal() == kNoNode) return "the level has no goal";
  if (found.gaveUp)
    return "the search gave up after " + std::to_string(options.maxStates) + " states without a win";
  // Shifting a 32-bit value by 32 is undefined, so that mask is given outright; three doors give
  // 0b111.
  const std::uint32_t allDoors = level.Doors().size() >= 32 ? ~0u : (1u << level.Doors().size()) - 1;
  if (!Reachable(level, allDoors)[static_cast<size_t>(level.Goal())])
    return "the goal is unreachable: no path of links joins it to the agent's node";
  if (found.goalReached)
    return "the goal is reached only with other than the " + std::to_string(options.cases) +
           " briefcases asked for";
  if (!Reachable(level, found.everOpen)[static_cast<size_t>(level.Goal())]) {
    // The doors that never open on the edge of where the agent gets to.
    std::string doors;
    for (size_t door = 0; door < level.Doors().size(); ++door) {
      if ((found.everOpen & (1u << door)) != 0) continue;
      const DoorRules& rules = level.Doors()[door];
      if (!found.reached[static_cast<size_t>(rules.first)] &&
          !found.reached[static_cast<size_t>(rules.second)])
        continue;
      doors += (doors.empty() ? "" : "; ") + WhyDoorStaysShut(level, found, static_cast<int>(door));
    }
    return "the goal is unreachable: every path to it crosses a door that never opens: " + doors;
  }
  std::string reason = "every route to the goal is watched";
  // The most frequent cause is named; on a tie the lowest key is, so a seen cause goes before a
  // shot one.
  const auto worst = std::max_element(found.losses.begin(), found.losses.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
  if (worst != found.losses.end()) {
    const LossCause cause{worst->first.first == 0 ? LossCause::Kind::Seen : LossCause::Kind::Shot,
                          worst->first.second};
    reason += ": most losing moves are " + CauseText(level, cause);
  }
  if (found.stuck > 0) reason += "; a rifle's panel with no button left ends some ways";
  return reason;
}

class Search {
 public:
  // Keeps references to the level and options, so both must outlive the search. m_model must be
  // declared before m_start, because the start state comes from it.
  Search(const SolverLevel& level, const SolveOptions& options)
      : m_level(level), m_options(options), m_model(level, options.rules), m_start(m_model.Start()) {
    m_found.reached.assign(static_cast<size_t>(level.NodeCount()), false);
  }
  // A search from a position part way through the level.
  Search(const SolverLevel& level, const SolveOptions& options, const SearchState& start)
      : Search(level, options) {
    m_start = start;
  }

  // The table doubles as the queue: states are expanded in storing order while new ones join the
  // end, so positions n moves in come before those n + 1 moves in, and the first accepted win is a
  // shortest one. Counts and findings pile up in the members, so a Search is good for one run.
  SolveResult Run() {
    SolveResult result;
    result.key = m_level.Key();
    result.enemies = static_cast<int>(m_level.Enemies().size());
    bool added = false;
    m_table.Insert(m_start, -1, {}, added);
    for (size_t index = 0; index < m_table.Size(); ++index) {
      if (m_table.Size() > m_options.maxStates) {
        m_found.gaveUp = true;
        break;
      }
      if (Expand(index, result)) return result;
    }
    result.states = m_table.Size();
    result.branching =
        m_expanded == 0 ? 0 : static_cast<double>(m_livingMoves) / static_cast<double>(m_expanded);
    result.reason = WhyNoWin(m_level, m_options, m_found);
    return result;
  }

 private:
  // Plays every action from the stored state; true once a win with the asked briefcases is found.
  bool Expand(size_t index, SolveResult& result) {
    // A copy, because the inserts below can reallocate the stored states.
    const SearchState state = m_table.State(index);
    Note(state);
    ++m_expanded;
    bool added = false;
    for (int action = 0; action < kActions; ++action) {
      LossCause cause;
      const Outcome outcome = m_model.Play(state, action, m_next, cause);
      if (outcome == Outcome::Refused) continue;
      if (outcome == Outcome::Lost) {
        NoteLoss(cause);
        if (index == 0) result.losingFirstMoves.push_back(kActionNames[action]);
        continue;
      }
      ++m_livingMoves;
      if (outcome == Outcome::Stuck) {
        ++m_found.stuck;
        continue;
      }
      if (outcome == Outcome::Won) {
        // A win with the wrong briefcases is not stored or played on, but goalReached lets
        // WhyNoWin tell it from never getting there.
        if (MeetsCases(m_next.front().state)) {
          Finish(result, static_cast<int>(index), m_next.front().move);
          return true;
        }
        m_found.goalReached = true;
        continue;
      }
      // One action can lead to several states. Insert leaves those already seen as they are, so
      // they keep their earlier, no longer path.
      for (const Successor& successor : m_next)
        m_table.Insert(successor.state, static_cast<int>(index), successor.move, added);
    }
    return false;
  }

  void NoteLoss(LossCause cause) {
    // WhyNoWin turns 0 and 1 back into Seen and Shot, so both places must agree.
    ++m_found.losses[{cause.kind == LossCause::Kind::Seen ? 0 : 1, cause.index}];
  }

  bool MeetsCases(const SearchState& state) const {
    // A negative number accepts any win; otherwise the count must match exactly: mask 0b101 holds
    // two, so asking for one or three rejects it.
    return m_options.cases < 0 || std::popcount(static_cast<unsigned>(state.cases)) == m_options.cases;
  }

  void Note(const SearchState& state) {
    m_found.reached[state.agent] = true;
    // The complement also sets bits past the last door; readers test only bits of doors the level
    // has.
    m_found.everOpen |= ~state.closedDoors;
  }

  // The winning state is never stored, so the last move and the goal's point are added by hand. If
  // states 0, 3, 7 lead to the win, the path is the points of 3 and 7 and then the goal: one point
  // per move, without the start.
  void Finish(SolveResult& result, int last, Move winning) {
    std::vector<int> along;
    result.moves = m_table.PathTo(last, along);
    result.moves.push_back(winning);
    along.push_back(last);
    result.won = true;
    result.states = m_table.Size();
    for (const Move& move : result.moves) result.moveNames.push_back(LevelSolver::MoveName(move));
    for (size_t i = 1; i < along.size(); ++i)
      result.path.push_back(m_level.PointOf(m_table.State(along[i]).agent));
    result.path.push_back(m_level.PointOf(m_level.Goal()));
    // The moves that would lose at once from each state of the win.
    std::vector<Successor> next;
    size_t living = 0;
    for (const int index : along) {
      for (int action = 0; action < kActions; ++action) {
        LossCause cause;
        const Outcome outcome = m_model.Play(m_table.State(static_cast<size_t>(index)), action, next, cause);
        if (outcome == Outcome::Lost) ++result.losingMovesNearPath;
        if (outcome != Outcome::Lost && outcome != Outcome::Refused) ++living;
      }
    }
    // Averaged over the win's own states only, while Run's figure for a failed search covers every
    // expanded state.
    result.branching = along.empty() ? 0 : static_cast<double>(living) / static_cast<double>(along.size());
  }

  const SolverLevel& m_level;
  const SolveOptions& m_options;
  TurnModel m_model;
  SearchState m_start;
  StateTable m_table;
  Findings m_found;
  std::vector<Successor> m_next;  // reused by every expansion
  size_t m_expanded = 0;
  size_t m_livingMoves = 0;
};

// Acts only with two locks or more and the rule on. A win that opens lock 1 and later lock 2 gets
// a note. Without a win, the level is solved again with the rule off; if that wins, the rule alone
// is to blame and the reason is replaced. The inner Solve returns from here at once, so this goes
// one level deep.
void NoteLockOrder(const levelc::LevelSource& source, const SolveOptions& options, SolveResult& result) {
  if (source.locks.size() < 2 || !options.rules.secondLockShutsFirst) return;
  if (result.won) {
    bool opensFirst = false;
    for (const Move& move : result.moves) {
      if (move.lock == 0 && move.lockOpened) opensFirst = true;
      if (move.lock == 1 && move.lockOpened && opensFirst)
        result.notes.push_back(
            "the win opens lock 1 before lock 2: opening lock 2 first shuts lock 1 for good");
    }
    return;
  }
  SolveOptions orderFree = options;
  orderFree.rules.secondLockShutsFirst = false;
  if (LevelSolver::Solve(source, orderFree).won)
    result.reason =
        "every win opens lock 2 before lock 1, and winning lock 2's minigame shuts lock 1's panel for good";
}

}  // namespace

SolveResult LevelSolver::Solve(const levelc::LevelSource& source, const SolveOptions& options) {
  std::variant<SolverLevel, std::string> built = SolverLevel::From(source);
  if (std::holds_alternative<std::string>(built)) {
    // A source that cannot be built into a level still gives a result: not won, with the build
    // message as its reason.
    SolveResult result;
    result.key = source.key;
    result.reason = std::get<std::string>(built);
    return result;
  }
  // The level lives inside `built`, which must outlast the search that refers to it.
  const SolverLevel& level = std::get<SolverLevel>(built);
  SolveResult result = Search(level, options).Run();
  NoteLockOrder(source, options, result);
  return result;
}

// Gives the moves, by a shortest way, to the first position found where lock 1 is lost and the
// search from there finds no win. Sources with fewer than two locks, or that cannot be built, give
// nothing.
std::optional<std::vector<Move>> LevelSolver::LockOrderTrap(const levelc::LevelSource& source,
                                                            const SolveOptions& options) {
  if (source.locks.size() < 2) return std::nullopt;
  std::variant<SolverLevel, std::string> built = SolverLevel::From(source);
  if (!std::holds_alternative<SolverLevel>(built)) return std::nullopt;
  const SolverLevel& level = std::get<SolverLevel>(built);
  const TurnModel model(level, options.rules);
  const std::uint32_t firstLockDoor = 1u << level.Locks()[0].door;
  // Every position the level can reach, breadth first; each one with the first lock shut for good
  // is searched on for a win.
  StateTable table;
  bool added = false;
  table.Insert(model.Start(), -1, {}, added);
  std::vector<Successor> next;
  for (size_t index = 0; index < table.Size() && table.Size() <= options.maxStates; ++index) {
    const SearchState state = table.State(index);
    // Lost means lock 1's bit is clear while its door is still shut; with the bit set or the door
    // open, the position is played on.
    const bool firstLockLost = (state.locks & 1u) == 0 && (state.closedDoors & firstLockDoor) != 0;
    if (firstLockLost && !Search(level, options, state).Run().won) {
      std::vector<int> along;
      return table.PathTo(static_cast<int>(index), along);
    }
    // This one can still be won, and the search above has already looked past it, so its
    // successors are not stored.
    if (firstLockLost) continue;
    for (int action = 0; action < kActions; ++action) {
      LossCause cause;
      if (model.Play(state, action, next, cause) != Outcome::Going) continue;
      for (const Successor& successor : next)
        table.Insert(successor.state, static_cast<int>(index), successor.move, added);
    }
  }
  return std::nullopt;
}

// Gives -1 when no task asks for briefcases, which MeetsCases reads as any number; among several
// such tasks the largest goal counts.
int LevelSolver::CasesAskedFor(const levelc::LevelSource& source) {
  int cases = -1;
  for (const levelc::TaskEntry& task : source.tasks) {
    if (task.kind == "cases") cases = std::max(cases, task.goal);
  }
  return cases;
}

// A win of 12 moves with 5 losing actions along its states scores 17.
int LevelSolver::Difficulty(const SolveResult& result) {
  return static_cast<int>(result.moves.size()) + result.losingMovesNearPath;
}

// Locks and targets are held from 0 and shown from 1, and a negative value means the move has
// none: stepping Up and opening lock 0 gives "Up (lock 1 opened)".
std::string LevelSolver::MoveName(const Move& move) {
  std::string name = kActionNames[move.action];
  // Under inverted controls the player swipes the other way from the agent's step.
  if (move.inverted && move.action != kWait)
    name += std::string(" (swipe ") + kActionNames[move.Swipe()] + ")";
  if (move.terminal >= 0) name += move.terminal == 1 ? " (terminal solved)" : " (terminal failed)";
  if (move.lock >= 0)
    name +=
        std::string(" (lock ") + std::to_string(move.lock + 1) + (move.lockOpened ? " opened)" : " failed)");
  if (move.target >= 0) name += " (target " + std::to_string(move.target + 1) + " shot)";
  return name;
}

}  // namespace solver
