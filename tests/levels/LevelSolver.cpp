// The search: one state per agent node, enemy placement, opened door groups, lockpick, locks and
// briefcases taken.
#include "tests/levels/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <map>
#include <tuple>

namespace levelstest {
namespace {

using levelc::GridPoint;
using levelc::LevelSource;

// The move names in the order of levelc::kClockwiseSteps.
constexpr const char* kMoveNames[] = {"Up", "Right", "Down", "Left"};

GridPoint Step(GridPoint at, int facing) {
  const GridPoint step = levelc::kClockwiseSteps[facing % 4];
  return {at.column + step.column, at.row + step.row};
}

// A captured enemy stays in the list with alive false, so its index keeps matching its entry in
// the level.
struct EnemyState {
  GridPoint at;
  int facing = 0;
  bool alive = true;
  auto Key() const { return std::make_tuple(at.column, at.row, facing, alive); }
};

struct State {
  GridPoint agent;
  std::vector<EnemyState> enemies;
  unsigned openGroups = 0;
  unsigned briefcases = 0;
  // A lockpick held. The search plays the lock panel perfectly, so a lock opens at the first visit
  // with a lockpick and none is ever broken.
  bool lockpick = false;
  unsigned openLocks = 0;   // lock doors opened, by the lock's place in the source
  unsigned lockPanels = 0;  // locks whose panel still opens when the agent ends a move there

  auto Key() const {
    std::vector<std::tuple<int, int, int, bool>> enemyKeys;
    for (const EnemyState& enemy : enemies) enemyKeys.push_back(enemy.Key());
    return std::make_tuple(agent.column, agent.row, enemyKeys, openGroups, briefcases, lockpick, openLocks,
                           lockPanels);
  }
  bool operator<(const State& other) const { return Key() < other.Key(); }
};

// What one breadth-first search found: the first win, and how each state it reached was reached
// (the state before and the move), in the order it reached them.
struct Exploration {
  std::optional<Solution> win;
  std::map<State, std::pair<State, int>> cameFrom;
  std::vector<State> reached;
};

// The first piece of the level the search has no rules for, or "".
std::string UnsupportedPiece(const LevelSource& level) {
  for (const levelc::EnemyEntry& enemy : level.enemies) {
    if (enemy.movementType != "Stationary" && enemy.movementType != "Patrol" &&
        enemy.movementType != "Spinner")
      return enemy.movementType;
  }
  if (!level.cameras.empty()) return "camera";
  if (!level.timers.empty()) return "timer";
  if (!level.snipers.empty()) return "sniper";
  if (!level.rifles.empty()) return "rifle";
  return "";
}

class Search {
 public:
  explicit Search(const LevelSource& level) : m_level(level) {}

  State Start() const {
    State start;
    start.agent = *m_level.agent;
    for (const levelc::EnemyEntry& enemy : m_level.enemies)
      start.enemies.push_back({enemy.at, levelc::ClockwiseIndex(enemy.facing)});
    start.lockPanels = (1u << m_level.locks.size()) - 1;
    return start;
  }

  // Doors play no part here. Movement checks them separately, and sight goes by this test alone.
  bool Linked(GridPoint a, GridPoint b) const {
    if (m_level.NodeAt(a) == nullptr || m_level.NodeAt(b) == nullptr) return false;
    if (std::abs(a.column - b.column) + std::abs(a.row - b.row) != 1) return false;
    return std::none_of(m_level.obstacles.begin(), m_level.obstacles.end(),
                        [&](const levelc::GridObstacle& o) {
                          return (o.first == a && o.second == b) || (o.first == b && o.second == a);
                        });
  }

  bool ClosedDoorBetween(GridPoint a, GridPoint b, const State& state) const {
    const auto between = [&](GridPoint first, GridPoint second) {
      return (first == a && second == b) || (first == b && second == a);
    };
    const bool keyDoor =
        std::any_of(m_level.doors.begin(), m_level.doors.end(), [&](const levelc::DoorEntry& door) {
          return between(door.first, door.second) && !door.open &&
                 (state.openGroups & (1u << door.group)) == 0;
        });
    if (keyDoor) return true;
    for (size_t i = 0; i < m_level.locks.size(); ++i) {
      if (between(m_level.locks[i].at, m_level.locks[i].across) && (state.openLocks & (1u << i)) == 0)
        return true;
    }
    return false;
  }

  // The nodes the enemy watches as its turn begins: the extra sides first, any of them missing or
  // unlinked blinds it; then the linked node in front.
  bool Sees(const levelc::EnemyEntry& entry, const EnemyState& enemy, GridPoint agent) const {
    std::vector<int> extra;
    if (entry.seesBack) extra.push_back(enemy.facing + 2);
    if (entry.seesRight) extra.push_back(enemy.facing + 1);
    if (entry.seesLeft) extra.push_back(enemy.facing + 3);
    for (const int side : extra) {
      const GridPoint watched = Step(enemy.at, side);
      // Sides are tested in order, so an agent on an earlier side is seen before a later unlinked
      // side can blind the enemy.
      if (!Linked(enemy.at, watched)) return false;
      if (watched == agent) return true;
    }
    const GridPoint front = Step(enemy.at, enemy.facing);
    return Linked(enemy.at, front) && front == agent;
  }

  // One enemy's move after it saw nothing.
  void TakeTurn(const levelc::EnemyEntry& entry, EnemyState& enemy, const State& state) const {
    if (entry.movementType == "Spinner") {
      enemy.facing = (enemy.facing + 1) % 4;
      return;
    }
    if (entry.movementType != "Patrol") return;
    const GridPoint start = enemy.at;
    const GridPoint next = Step(start, enemy.facing);
    const GridPoint beyond = Step(next, enemy.facing);
    if (Linked(start, next)) enemy.at = next;
    if (!Linked(next, beyond) || ClosedDoorBetween(next, beyond, state))
      enemy.facing = (enemy.facing + 2) % 4;
  }

  // What the agent's arrival on `target` takes and opens: keys, briefcases, lockpicks, then locks.
  void Resolve(State& next, GridPoint target) const {
    for (const levelc::KeyEntry& key : m_level.keys) {
      if (key.at == target) next.openGroups |= 1u << key.group;
    }
    for (size_t i = 0; i < m_level.briefcases.size(); ++i) {
      if (m_level.briefcases[i] == target) next.briefcases |= 1u << i;
    }
    if (std::find(m_level.lockpicks.begin(), m_level.lockpicks.end(), target) != m_level.lockpicks.end())
      next.lockpick = true;
    for (size_t i = 0; i < m_level.locks.size(); ++i) {
      if (m_level.locks[i].at != target || !next.lockpick || (next.lockPanels & (1u << i)) == 0) continue;
      next.openLocks |= 1u << i;
      next.lockPanels &= ~(1u << i);
      // The second lock's success shuts the first lock's panel too.
      if (i == 1) next.lockPanels &= ~1u;
    }
  }

  // The state after the agent's step to `target`, or none when the step is refused or caught.
  std::optional<State> Move(const State& state, GridPoint target, bool& won, int briefcasesNeeded) const {
    if (!Linked(state.agent, target) || ClosedDoorBetween(state.agent, target, state)) return std::nullopt;
    State next = state;
    next.agent = target;
    for (EnemyState& enemy : next.enemies) {
      if (enemy.at == target) enemy.alive = false;
    }
    Resolve(next, target);
    if (target == *m_level.goal) {
      won = std::popcount(next.briefcases) >= briefcasesNeeded;
      return next;
    }
    for (size_t i = 0; i < next.enemies.size(); ++i) {
      if (next.enemies[i].alive && Sees(m_level.enemies[i], next.enemies[i], target)) return std::nullopt;
    }
    for (size_t i = 0; i < next.enemies.size(); ++i) {
      if (next.enemies[i].alive) TakeTurn(m_level.enemies[i], next.enemies[i], next);
    }
    return next;
  }

  // Every state reachable from `start` without winning or being caught, breadth first; with
  // stopAtWin, only until the first win.
  Exploration Explore(const State& start, int briefcases, bool stopAtWin) const {
    Exploration found;
    std::deque<State> open{start};
    found.cameFrom.emplace(start, std::make_pair(start, -1));
    found.reached.push_back(start);
    while (!open.empty()) {
      const State state = open.front();
      open.pop_front();
      for (int direction = 0; direction < 4; ++direction) {
        bool won = false;
        std::optional<State> next = Move(state, Step(state.agent, direction), won, briefcases);
        if (!next) continue;
        if (won) {
          if (!found.win) {
            found.win = PathTo(found, state);
            found.win->moves.push_back(kMoveNames[direction]);
          }
          if (stopAtWin) return found;
          continue;
        }
        if (next->agent == *m_level.goal || found.cameFrom.count(*next)) continue;
        found.cameFrom.emplace(*next, std::make_pair(state, direction));
        found.reached.push_back(*next);
        open.push_back(*next);
      }
    }
    return found;
  }

  // The moves from the exploration's start to a state it reached.
  static Solution PathTo(const Exploration& found, const State& state) {
    Solution path;
    for (State at = state; found.cameFrom.at(at).second >= 0; at = found.cameFrom.at(at).first) {
      path.moves.insert(path.moves.begin(), kMoveNames[found.cameFrom.at(at).second]);
    }
    return path;
  }

 private:
  const LevelSource& m_level;
};

}  // namespace

std::optional<Solution> LevelSolver::Shortest(const LevelSource& level, int briefcases,
                                              std::string& unsupported) {
  unsupported = UnsupportedPiece(level);
  if (!unsupported.empty()) return std::nullopt;
  const Search search(level);
  return search.Explore(search.Start(), briefcases, true).win;
}

std::optional<Solution> LevelSolver::LockOrderTrap(const LevelSource& level, int briefcases,
                                                   std::string& unsupported) {
  unsupported = UnsupportedPiece(level);
  if (!unsupported.empty() || level.locks.size() < 2) return std::nullopt;
  const Search search(level);
  const Exploration all = search.Explore(search.Start(), briefcases, false);
  // Breadth-first order: the first trap found is one of the shortest ways into it.
  for (const State& state : all.reached) {
    const bool firstLockLost = (state.lockPanels & 1u) == 0 && (state.openLocks & 1u) == 0;
    if (firstLockLost && !search.Explore(state, briefcases, true).win) return Search::PathTo(all, state);
  }
  return std::nullopt;
}

}  // namespace levelstest
