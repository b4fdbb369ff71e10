// A level as the solver reads it: the nodes in flat arrays with their four neighbours, and every
// piece named by node index, so a turn of the search touches no strings and no grid searches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace solver {

inline constexpr int kNoNode = -1;
// The four headings, clockwise from up the plan, as levelc::kClockwiseSteps orders them.
inline constexpr int kUp = 0;
inline constexpr int kRight = 1;
inline constexpr int kDown = 2;
inline constexpr int kLeft = 3;
// An enemy turned toward a point between the grid's directions finds no node ahead or beside it
// any more: it stands and sees nothing for the rest of the level.
inline constexpr int kAskew = 4;

// The largest boards and casts the compact search state holds.
inline constexpr int kMaxNodes = 255;
inline constexpr int kMaxEnemies = 16;
inline constexpr int kMaxDoors = 32;
inline constexpr int kAreas = 5;  // board areas one to five

enum class Movement : std::uint8_t {
  Stationary,
  Patrol,
  Spinner,
  LeftPatrol,
  RightPatrol,
  NewSpinner,
  NewSpinner360,
  Interceptor
};

struct EnemyRules {
  int start = kNoNode;
  int facing = kUp;
  Movement movement = Movement::Stationary;
  bool seesBack = false;
  bool seesLeft = false;
  bool seesRight = false;
  // A new spinner's heading nodes (kNoNode where it has none), its sweep length and first way.
  int front = kNoNode;
  int left = kNoNode;
  int right = kNoNode;
  int back = kNoNode;
  int headings = 3;
  bool clockwise = true;
  std::vector<int> skipped;  // side branches a loop walker never turns into
};

struct DoorRules {
  int first = kNoNode;
  int second = kNoNode;
  int group = 0;  // key group 1 or 2; 0 for a lock's door
  int lock = -1;  // 0 or 1 for the door of the first or second lock
  bool startsOpen = false;
};

struct LockRules {
  int node = kNoNode;
  int door = -1;
};

class SolverLevel {
 public:
  // The level's model, or one sentence saying what the solver cannot hold (a board too large).
  static std::variant<SolverLevel, std::string> From(const levelc::LevelSource& source);

  int NodeCount() const { return static_cast<int>(m_points.size()); }
  levelc::GridPoint PointOf(int node) const { return m_points[node]; }
  // The node at a grid point, or kNoNode.
  int NodeAt(levelc::GridPoint point) const;
  // The node one step from `node` toward `heading`, linked or not; kNoNode off the lattice.
  int NodeToward(int node, int heading) const;
  // The node `steps` steps away along `heading`, linked or not.
  int NodeToward(int node, int heading, int steps) const;
  // The linked neighbour toward `heading`, or kNoNode.
  int LinkedToward(int node, int heading) const;
  bool IsLinked(int a, int b) const;
  // The door on the link between two nodes, or -1.
  int DoorBetween(int a, int b) const;
  // The heading from one node toward another, by the larger difference (the facing a piece shows).
  int HeadingToward(int from, int to) const;
  // The text a person reads for a node: its label on the plan, else "column,row".
  std::string NodeText(int node) const;

  const std::string& Key() const { return m_key; }
  int Agent() const { return m_agent; }
  int Goal() const { return m_goal; }
  const std::vector<EnemyRules>& Enemies() const { return m_enemies; }
  const std::vector<DoorRules>& Doors() const { return m_doors; }
  const std::vector<int>& KeyNodes() const { return m_keyNodes; }  // index: group - 1
  const std::vector<int>& Briefcases() const { return m_briefcases; }
  const std::vector<int>& Lockpicks() const { return m_lockpicks; }
  const std::vector<int>& Timers() const { return m_timers; }
  const std::vector<LockRules>& Locks() const { return m_locks; }
  const std::vector<std::vector<int>>& Cameras() const { return m_cameras; }  // watched nodes
  const std::vector<std::vector<int>>& SniperLines() const { return m_sniperLines; }
  const std::vector<int>& Rifles() const { return m_rifles; }
  const std::vector<int>& Targets() const { return m_targets; }
  // The terminal's node (kNoNode without one) and its countdown's start in seconds.
  int Terminal() const { return m_terminal; }
  double TerminalSeconds() const { return m_terminalSeconds; }
  // The board area a node counts for, 1 to 5 (the lowest of the boxes that hold it), or 0.
  int AreaOf(int node) const { return m_areaOf.empty() ? 0 : m_areaOf[static_cast<size_t>(node)]; }
  // Whether the agent's controls are inverted while it stands in the area (1 to 5).
  bool AreaInverts(int area) const { return area >= 1 && area <= kAreas && m_areaInverts[area - 1]; }
  // Whether the level's door touches the node (a door closes the link between its two nodes).
  bool DoorTouches(int door, int node) const {
    return m_doors[door].first == node || m_doors[door].second == node;
  }

 private:
  void ReadEnemies(const levelc::LevelSource& source);
  void ReadDoors(const levelc::LevelSource& source);
  void ReadAreas(const levelc::LevelSource& source);
  std::vector<int> NodesOf(const std::vector<levelc::GridPoint>& points) const;
  int NodeOrNone(const std::optional<levelc::GridPoint>& point) const;

  std::string m_key;
  int m_columns = 0;
  int m_rows = 0;
  std::vector<levelc::GridPoint> m_points;
  std::vector<char> m_labels;
  std::vector<int> m_grid;             // node index per grid point, row-major
  std::vector<std::uint8_t> m_linked;  // per node, bit h: linked toward heading h
  std::vector<int> m_doorToward;       // per node and heading, the door on that link or -1
  int m_agent = kNoNode;
  int m_goal = kNoNode;
  std::vector<EnemyRules> m_enemies;
  std::vector<DoorRules> m_doors;
  std::vector<int> m_keyNodes{kNoNode, kNoNode};
  std::vector<int> m_briefcases;
  std::vector<int> m_lockpicks;
  std::vector<int> m_timers;
  std::vector<LockRules> m_locks;
  std::vector<std::vector<int>> m_cameras;
  std::vector<std::vector<int>> m_sniperLines;
  std::vector<int> m_rifles;
  std::vector<int> m_targets;
  int m_terminal = kNoNode;
  double m_terminalSeconds = 0;
  std::vector<std::uint8_t> m_areaOf;  // per node, its area 1 to 5 or 0
  bool m_areaInverts[kAreas] = {};
};

}  // namespace solver
