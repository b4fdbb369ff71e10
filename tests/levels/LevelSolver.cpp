// The search: one state per agent node, enemy placement, opened door groups and briefcases taken.
#include "tests/levels/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <map>
#include <tuple>

namespace levelstest {
namespace {

using levelc::Facing;
using levelc::GridPoint;
using levelc::LevelSource;

// Clockwise from up, as a spinner turns; a facing is an index into this.
constexpr GridPoint kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// Runs parallel to kSteps: the same index gives a step and its name, so the two must change
// together.
constexpr const char* kMoveNames[] = {"Up", "Right", "Down", "Left"};

// The numbers are positions in kSteps, so adding 1 to one is a quarter turn clockwise and adding 2
// is a half turn.
int FacingIndex(Facing facing) {
  switch (facing) {
    case Facing::Up:
      return 0;
    case Facing::Right:
      return 1;
    case Facing::Down:
      return 2;
    case Facing::Left:
      break;
  }
  return 3;
}

// The remainder lets callers add turns without wrapping first: facing left (3) plus a half turn is
// 5, which steps right (1). The facing must not be negative.
GridPoint Step(GridPoint at, int facing) {
  return {at.column + kSteps[facing % 4].column, at.row + kSteps[facing % 4].row};
}

// A captured enemy stays in the list with alive false, so its index keeps matching its entry in
// the level.
struct EnemyState {
  GridPoint at;
  int facing = 0;
  bool alive = true;
  auto Key() const { return std::make_tuple(at.column, at.row, facing, alive); }
};

// Holds everything that can change during play. openGroups has one bit per door group number, and
// briefcases one bit per position in the level's list.
struct State {
  GridPoint agent;
  std::vector<EnemyState> enemies;
  unsigned openGroups = 0;
  unsigned briefcases = 0;

  // Two states with equal keys count as the same place in the search, so a field that affects play
  // has to be part of the key.
  auto Key() const {
    std::vector<std::tuple<int, int, int, bool>> enemyKeys;
    for (const EnemyState& enemy : enemies) enemyKeys.push_back(enemy.Key());
    return std::make_tuple(agent.column, agent.row, enemyKeys, openGroups, briefcases);
  }
  bool operator<(const State& other) const { return Key() < other.Key(); }
};

// Applies the rules of one turn without changing the state it is given. It keeps a reference, so
// the level must outlive it.
class Search {
 public:
  explicit Search(const LevelSource& level) : m_level(level) {}

  // Doors play no part here. Movement checks them separately, and sight goes by this test alone.
  bool Linked(GridPoint a, GridPoint b) const {
    if (m_level.NodeAt(a) == nullptr || m_level.NodeAt(b) == nullptr) return false;
    if (std::abs(a.column - b.column) + std::abs(a.row - b.row) != 1) return false;
    return std::none_of(m_level.obstacles.begin(), m_level.obstacles.end(),
                        [&](const levelc::GridObstacle& o) {
                          return (o.first == a && o.second == b) || (o.first == b && o.second == a);
                        });
  }

  bool ClosedDoorBetween(GridPoint a, GridPoint b, unsigned openGroups) const {
    return std::any_of(m_level.doors.begin(), m_level.doors.end(), [&](const levelc::DoorEntry& door) {
      const bool here = (door.first == a && door.second == b) || (door.first == b && door.second == a);
      // A key opens its group for good: taking key 2 sets bit value 4, and each door of group 2
      // then stops blocking.
      return here && !door.open && (openGroups & (1u << door.group)) == 0;
    });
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
  void TakeTurn(const levelc::EnemyEntry& entry, EnemyState& enemy, unsigned openGroups) const {
    if (entry.movementType == "Spinner") {
      enemy.facing = (enemy.facing + 1) % 4;
      return;
    }
    if (entry.movementType != "Patrol") return;
    const GridPoint start = enemy.at;
    const GridPoint next = Step(start, enemy.facing);
    const GridPoint beyond = Step(next, enemy.facing);
    if (Linked(start, next)) enemy.at = next;
    // The patrol looks one node further and turns on arrival. In a row of columns 0 to 2, stepping
    // right from 1 to 2 finds nothing beyond, so it ends at 2 already facing left.
    if (!Linked(next, beyond) || ClosedDoorBetween(next, beyond, openGroups))
      enemy.facing = (enemy.facing + 2) % 4;
  }

  // The state after the agent's step to `target`, or none when the step is refused or caught.
  std::optional<State> Move(const State& state, GridPoint target, bool& won, int briefcasesNeeded) const {
    if (!Linked(state.agent, target) || ClosedDoorBetween(state.agent, target, state.openGroups))
      return std::nullopt;
    State next = state;
    next.agent = target;
    // Capture comes before the enemies act, so an enemy on the target node neither sees nor moves
    // this turn.
    for (EnemyState& enemy : next.enemies) {
      if (enemy.at == target) enemy.alive = false;
    }
    // Keys count before the enemies' turn, so a patrol already treats the newly opened door as
    // passable.
    for (const levelc::KeyEntry& key : m_level.keys) {
      if (key.at == target) next.openGroups |= 1u << key.group;
    }
    for (size_t i = 0; i < m_level.briefcases.size(); ++i) {
      if (m_level.briefcases[i] == target) next.briefcases |= 1u << i;
    }
    // Reaching the goal ends the turn before any enemy looks. With too few briefcases the state is
    // returned with won false.
    if (target == *m_level.goal) {
      won = std::popcount(next.briefcases) >= briefcasesNeeded;
      return next;
    }
    // All enemies look before any of them moves, so sight is judged from where they stood when the
    // agent stepped.
    for (size_t i = 0; i < next.enemies.size(); ++i) {
      if (next.enemies[i].alive && Sees(m_level.enemies[i], next.enemies[i], target)) return std::nullopt;
    }
    for (size_t i = 0; i < next.enemies.size(); ++i) {
      if (next.enemies[i].alive) TakeTurn(m_level.enemies[i], next.enemies[i], next.openGroups);
    }
    return next;
  }

 private:
  const LevelSource& m_level;
};

}  // namespace

std::optional<Solution> LevelSolver::Shortest(const LevelSource& level, int briefcases,
                                              std::string& unsupported) {
  // Checked before the search starts, so an unknown type gives its name instead of a wrong answer.
  for (const levelc::EnemyEntry& enemy : level.enemies) {
    if (enemy.movementType != "Stationary" && enemy.movementType != "Patrol" &&
        enemy.movementType != "Spinner") {
      unsupported = enemy.movementType;
      return std::nullopt;
    }
  }
  const Search search(level);
  State start;
  // The level must have an agent and a goal, as both are read without a check.
  start.agent = *level.agent;
  for (const levelc::EnemyEntry& enemy : level.enemies)
    start.enemies.push_back({enemy.at, FacingIndex(enemy.facing)});
  // Maps each state reached to the one before it and the move between them, and doubles as the
  // visited set. The start has move -1, which ends the walk back.
  std::map<State, std::pair<State, int>> cameFrom;
  std::deque<State> open{start};
  cameFrom.emplace(start, std::make_pair(start, -1));
  while (!open.empty()) {
    // First in, first out: states come off in order of move count, so the first win found is a
    // shortest one.
    const State state = open.front();
    open.pop_front();
    for (int direction = 0; direction < 4; ++direction) {
      bool won = false;
      std::optional<State> next = search.Move(state, Step(state.agent, direction), won, briefcases);
      if (!next) continue;
      if (won) {
        Solution solution{{kMoveNames[direction]}};
        // Walks from the last state back to the start, putting each move in front. A win by Right
        // from a state reached by Up gives Up, Right.
        for (State at = state; cameFrom.at(at).second >= 0; at = cameFrom.at(at).first) {
          solution.moves.insert(solution.moves.begin(), kMoveNames[cameFrom.at(at).second]);
        }
        return solution;
      }
      // A goal reached without enough briefcases is dropped, so no route passes through it.
      if (next->agent == *level.goal || cameFrom.count(*next)) continue;
      cameFrom.emplace(*next, std::make_pair(state, direction));
      open.push_back(*next);
    }
  }
  return std::nullopt;
}

}  // namespace levelstest
