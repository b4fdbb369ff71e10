// The rules of one turn as the game plays it: the agent's step or wait and what the node it ends
// on does, the marksmen's look, the take-downs, every enemy's look and move, the cameras' step,
// and the panels that open on the way (a lock's minigame, the rifle's targets) as branches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/solver/SearchState.h"
#include "tools/solver/SolverLevel.h"

namespace solver {

// The agent's actions: the four steps, and the wait a timer imposes (any swipe spends it).
inline constexpr int kWait = 4;
inline constexpr int kActions = 5;

// One move of a solution: the action, and how a panel that opened on the way was closed.
struct Move {
  std::uint8_t action = 0;  // the way the agent steps on the board (kUp..kLeft), or kWait
  std::int8_t lock = -1;    // the lock panel that opened: 0 or 1; -1 for none
  bool lockOpened = false;  // whether its minigame was won
  std::int8_t target = -1;  // the sniper panel button fired, or -1
  std::int8_t terminal = -1;  // the terminal's panel opened: 1 solved, 0 failed; -1 for none
  bool inverted = false;      // the controls were inverted as the move began: the swipe is the other way
  bool operator==(const Move&) const = default;
  // The swipe a player makes for the move: the step's own way, or its opposite under inversion.
  int Swipe() const { return inverted && action < kWait ? (action + 2) % 4 : action; }
};

// What caught the agent: an enemy's look or a marksman's shot, by index in the level.
struct LossCause {
  enum class Kind { Seen, Shot } kind = Kind::Seen;
  int index = 0;
  bool operator==(const LossCause&) const = default;
};

enum class Outcome {
  Refused,  // no link that way, a closed door, or a step while a timer makes the agent wait
  Lost,
  Won,
  Going,
  Stuck  // a rifle's panel opened with every button fired: the agent can never move again
};

struct Successor {
  Move move;
  SearchState state;
};

// The rule switches the solver can turn off to explain a level that cannot be won.
struct Rules {
  // Winning the second lock's minigame also ends the first lock's panel for good.
  bool secondLockShutsFirst = true;
};

class TurnModel {
 public:
  explicit TurnModel(const SolverLevel& level, Rules rules = {}) : m_level(level), m_rules(rules) {}

  SearchState Start() const;
  // The move that plays the action from the state, before any panel it opens has ended.
  static Move MoveFrom(const SearchState& state, int action);
  // The action a swipe (kUp..kLeft) plays from the state: the timer's wait, or the swipe's own way
  // turned round while the controls are inverted.
  static int ActionOfSwipe(const SearchState& state, int swipe);
  // Plays the action from the state: Going or Won fill `next` with one successor per way the panels
  // that opened can end; Lost names what caught the agent.
  Outcome Play(const SearchState& state, int action, std::vector<Successor>& next, LossCause& cause) const;
  // The nodes an enemy watches as its turn begins (none while it is down).
  std::vector<int> Watched(const SearchState& state, int enemy) const;
  // The node a camera tests the agent's arriving node against on the next move, or kNoNode.
  int CameraTest(const SearchState& state, int camera) const;

  const SolverLevel& Level() const { return m_level; }

 private:
  struct Arrival {
    int lock = -1;
    bool rifle = false;
    bool terminal = false;
  };
  // The node the action takes the agent to (its own for a wait), or kNoNode when it is refused.
  int StepTarget(const SearchState& state, int action) const;
  Arrival ResolveNode(SearchState& state, bool waiting) const;
  // The board areas' say on the controls as the agent's node changes from one node to another.
  void CheckAreas(SearchState& state, int from, int to) const;
  void CheckArea(SearchState& state, int node) const;
  // The marksmen's look, the take-downs and the enemies' look; true when the agent is caught.
  bool Catches(SearchState& state, LossCause& cause) const;
  // Every living enemy's move, then the cameras' step.
  void EnemiesAndCamerasMove(SearchState& state, int previousAgent) const;
  void OpenKeyGroup(SearchState& state, int group) const;
  void CloseKeyGroups(SearchState& state) const;
  bool IsRestricted(const SearchState& state, int node) const;
  bool Shoots(const SearchState& state, int sniper) const;
  bool Sees(const SearchState& state, int enemy, int agent) const;
  // Calls `visit` with each watched node in turn until it returns true.
  template <typename Visit>
  void ForEachWatched(const SearchState& state, int enemy, Visit&& visit) const;
  void CaptureAt(SearchState& state, int node) const;
  void MoveEnemy(EnemyState& enemy, const EnemyRules& rules, const SearchState& state,
                 int previousAgent) const;
  void Patrol(EnemyState& enemy, const SearchState& state) const;
  void LoopPatrol(EnemyState& enemy, const EnemyRules& rules, int side) const;
  void NewSpinner(EnemyState& enemy, const EnemyRules& rules) const;
  void NewSpinner360(EnemyState& enemy, const EnemyRules& rules) const;
  void FaceHeadingNode(EnemyState& enemy, const EnemyRules& rules) const;
  void Interceptor(EnemyState& enemy, const SearchState& state, int previousAgent) const;
  void CloseOpenedPanels(const SearchState& state, Move move, const Arrival& arrival,
                         std::vector<Successor>& next) const;
  void CloseLockOrRifle(const SearchState& state, Move move, const Arrival& arrival,
                        std::vector<Successor>& next) const;

  const SolverLevel& m_level;
  Rules m_rules;
};

}  // namespace solver
