// Building the solver's flat model of a level from its source.
#include "tools/solver/SolverLevel.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace solver {
namespace {

using levelc::GridPoint;

// The heading must be 0 to 3, as it indexes the table of steps; NodeToward turns kAskew away
// first. The point may lie off the board, even at negative coordinates, and NodeAt answers that
// with kNoNode.
GridPoint Stepped(GridPoint at, int heading, int steps) {
  const GridPoint step = levelc::kClockwiseSteps[heading];
  return {at.column + step.column * steps, at.row + step.row * steps};
}

Movement MovementOf(const std::string& name) {
  static const std::map<std::string, Movement> kNames = {{"Stationary", Movement::Stationary},
                                                         {"Patrol", Movement::Patrol},
                                                         {"Spinner", Movement::Spinner},
                                                         {"LeftPatrol", Movement::LeftPatrol},
                                                         {"RightPatrol", Movement::RightPatrol},
                                                         {"NewSpinner", Movement::NewSpinner},
                                                         {"NewSpinner360", Movement::NewSpinner360},
                                                         {"Interceptor", Movement::Interceptor}};
  const auto found = kNames.find(name);
  // The parser lets only these names through; anything else stands, as the game makes it.
  return found == kNames.end() ? Movement::Stationary : found->second;
}

// A crate lies between two points in no particular order, so both orders are compared. That way
// the link is cut from both sides.
bool Blocked(const levelc::LevelSource& source, GridPoint a, GridPoint b) {
  return std::any_of(source.obstacles.begin(), source.obstacles.end(), [&](const levelc::GridObstacle& o) {
    return (o.first == a && o.second == b) || (o.first == b && o.second == a);
  });
}

}  // namespace

// Gives the level, or the reason it cannot be held. The order matters: NodeAt needs the finished
// grid, the links need NodeAt, and ReadEnemies needs the links for its default headings.
std::variant<SolverLevel, std::string> SolverLevel::From(const levelc::LevelSource& source) {
  // These limits come from SearchState, which keeps nodes in single bytes with 0xff for none,
  // enemies in a fixed array and closed doors as bits of a 32-bit word. Raising one means checking
  // that its field still has room.
  if (static_cast<int>(source.nodes.size()) > kMaxNodes)
    return "the board has " + std::to_string(source.nodes.size()) + " nodes; the solver holds " +
           std::to_string(kMaxNodes) + " at most";
  if (static_cast<int>(source.enemies.size()) > kMaxEnemies)
    return "the level has " + std::to_string(source.enemies.size()) + " enemies; the solver holds " +
           std::to_string(kMaxEnemies) + " at most";
  // Each lock becomes a door of its own in ReadDoors, so locks count toward the limit too.
  if (static_cast<int>(source.doors.size() + source.locks.size()) > kMaxDoors)
    return "the level has more than " + std::to_string(kMaxDoors) + " doors";
  if (!source.agent) return std::string("the level has no agent");

  SolverLevel level;
  level.m_key = source.key;
  level.m_columns = std::max(source.columns, 1);
  level.m_rows = std::max(source.rows, 1);
  // A node outside the declared size widens the board: with 4 columns declared, a node in column 5
  // makes it 6. Without this its cell index would fall in another row or past the grid.
  for (const levelc::GridNode& node : source.nodes) {
    level.m_columns = std::max(level.m_columns, node.at.column + 1);
    level.m_rows = std::max(level.m_rows, node.at.row + 1);
  }
  // Cells run row by row: with 6 columns, column 2 of row 1 is cell 1 * 6 + 2 = 8. A cell without
  // a node keeps kNoNode.
  level.m_grid.assign(static_cast<size_t>(level.m_columns * level.m_rows), kNoNode);
  for (const levelc::GridNode& node : source.nodes) {
    // The cell takes the node's index before the point is pushed, while the size of m_points still
    // equals that index.
    level.m_grid[static_cast<size_t>(node.at.row * level.m_columns + node.at.column)] =
        static_cast<int>(level.m_points.size());
    level.m_points.push_back(node.at);
    level.m_labels.push_back(node.label);
  }
  // The board links every pair of neighbours with no crate between them.
  level.m_linked.assign(level.m_points.size(), 0);
  // Each node gets one bit per heading. Doors play no part here: an edge with a door keeps its
  // link, and DoorBetween tells of the door.
  for (int node = 0; node < level.NodeCount(); ++node) {
    for (int heading = 0; heading < 4; ++heading) {
      const int other = level.NodeToward(node, heading);
      if (other != kNoNode && !Blocked(source, level.m_points[node], level.m_points[other]))
        level.m_linked[node] |= static_cast<std::uint8_t>(1u << heading);
    }
  }
  level.m_agent = level.NodeAt(*source.agent);
  level.m_goal = level.NodeOrNone(source.goal);
  level.ReadEnemies(source);
  level.ReadDoors(source);
  level.m_briefcases = level.NodesOf(source.briefcases);
  level.m_lockpicks = level.NodesOf(source.lockpicks);
  level.m_timers = level.NodesOf(source.timers);
  for (const levelc::CameraEntry& camera : source.cameras)
    level.m_cameras.push_back(level.NodesOf(camera.watched));
  for (const levelc::SniperEntry& sniper : source.snipers)
    level.m_sniperLines.push_back(level.NodesOf(sniper.line));
  level.m_rifles = level.NodesOf(source.rifles);
  level.m_targets = level.NodesOf(source.targets);
  if (source.terminal) {
    level.m_terminal = level.NodeAt(source.terminal->at);
    level.m_terminalSeconds = source.terminal->seconds;
  }
  level.ReadAreas(source);
  return level;
}

void SolverLevel::ReadAreas(const levelc::LevelSource& source) {
  // Without areas m_areaOf stays empty, so it may be indexed only when the level has some.
  // Otherwise it holds 0 for a node in no area, or the area's number from 1.
  if (source.areas.empty()) return;
  m_areaOf.assign(m_points.size(), 0);
  for (const levelc::AreaEntry& box : source.areas) {
    // Views count from 0 and areas from 1, which leaves 0 free to mean no area. Numbers beyond
    // kAreas are skipped, as they would index past m_areaInverts.
    const int area = box.view + 1;
    if (area < 1 || area > kAreas) continue;
    m_areaInverts[area - 1] = box.invert;
    // The box holds every node from one corner to the other, both included.
    const int left = std::min(box.from.column, box.to.column);
    const int right = std::max(box.from.column, box.to.column);
    const int bottom = std::min(box.from.row, box.to.row);
    const int top = std::max(box.from.row, box.to.row);
    // The corners may come in any order: (4,1) and (2,3) cover columns 2 to 4 and rows 1 to 3.
    for (int node = 0; node < NodeCount(); ++node) {
      const GridPoint at = m_points[static_cast<size_t>(node)];
      if (at.column < left || at.column > right || at.row < bottom || at.row > top) continue;
      std::uint8_t& listed = m_areaOf[static_cast<size_t>(node)];
      // A node in several areas counts for the lowest-numbered one.
      if (listed == 0 || area < listed) listed = static_cast<std::uint8_t>(area);
    }
  }
}

void SolverLevel::ReadEnemies(const levelc::LevelSource& source) {
  for (const levelc::EnemyEntry& entry : source.enemies) {
    EnemyRules enemy;
    // The start and facing are set before the heading nodes, whose defaults are worked out from
    // both.
    enemy.start = NodeAt(entry.at);
    enemy.facing = levelc::ClockwiseIndex(entry.facing);
    enemy.movement = MovementOf(entry.movementType);
    enemy.seesBack = entry.seesBack;
    enemy.seesLeft = entry.seesLeft;
    enemy.seesRight = entry.seesRight;
    // A new spinner's heading nodes default to its linked neighbours, as the compiler sets them.
    const auto heading = [&](const std::optional<GridPoint>& given, int quarterTurns) {
      // A point given in the source is taken even if no link leads there, and one that has no node
      // gives kNoNode rather than the default.
      if (given) return NodeOrNone(given);
      // Headings run clockwise and wrap round: an enemy facing 3 has its right at (3 + 1) % 4 = 0.
      // A crate on that side leaves kNoNode.
      return LinkedToward(enemy.start, (enemy.facing + quarterTurns) % 4);
    };
    enemy.front = heading(entry.front, 0);
    enemy.right = heading(entry.right, 1);
    enemy.back = heading(entry.back, 2);
    enemy.left = heading(entry.left, 3);
    // The back node must be settled by now. One found by default counts as well, so a linked
    // neighbour behind is enough for four headings unless the source gives a number.
    const bool fourWay = enemy.movement == Movement::NewSpinner360 || enemy.back != kNoNode;
    enemy.headings = entry.headings.value_or(fourWay ? 4 : 3);
    enemy.clockwise = entry.turnsClockwise;
    enemy.skipped = NodesOf(entry.skipped);
    m_enemies.push_back(std::move(enemy));
  }
}

void SolverLevel::ReadDoors(const levelc::LevelSource& source) {
  // Four slots per node, one for each heading, with -1 for no door.
  m_doorToward.assign(m_points.size() * 4, -1);
  for (const levelc::DoorEntry& entry : source.doors)
    m_doors.push_back({NodeAt(entry.first), NodeAt(entry.second), entry.group, -1, entry.open});
  for (const levelc::KeyEntry& key : source.keys) {
    // Only groups 1 and 2 have a slot, at 0 and 1; a later key of the same group replaces the
    // earlier one.
    if (key.group == 1 || key.group == 2) m_keyNodes[static_cast<size_t>(key.group - 1)] = NodeAt(key.at);
  }
  for (size_t i = 0; i < source.locks.size(); ++i) {
    // The lock notes the index its door is about to get, so it must be pushed before that door.
    // After three plain doors, the first lock's door is number 3.
    m_locks.push_back({NodeAt(source.locks[i].at), static_cast<int>(m_doors.size())});
    m_doors.push_back(
        {NodeAt(source.locks[i].at), NodeAt(source.locks[i].across), 0, static_cast<int>(i), false});
  }
  // Each door is entered from both of its sides, so a lookup works whichever way it is crossed.
  // Heading 2 of node 5 has slot 5 * 4 + 2 = 22.
  for (size_t door = 0; door < m_doors.size(); ++door) {
    for (int heading = 0; heading < 4; ++heading) {
      if (NodeToward(m_doors[door].first, heading) == m_doors[door].second)
        m_doorToward[static_cast<size_t>(m_doors[door].first * 4 + heading)] = static_cast<int>(door);
      if (NodeToward(m_doors[door].second, heading) == m_doors[door].first)
        m_doorToward[static_cast<size_t>(m_doors[door].second * 4 + heading)] = static_cast<int>(door);
    }
  }
}

// Keeps one entry per point in the source's order, with kNoNode where there is no node, so an
// index here still names the same piece as in the source.
std::vector<int> SolverLevel::NodesOf(const std::vector<GridPoint>& points) const {
  std::vector<int> nodes;
  for (const GridPoint& point : points) nodes.push_back(NodeAt(point));
  return nodes;
}

int SolverLevel::NodeOrNone(const std::optional<GridPoint>& point) const {
  return point ? NodeAt(*point) : kNoNode;
}

int SolverLevel::NodeAt(GridPoint point) const {
  // Checking the column matters as much as the row: with 6 columns, column -1 of row 1 would give
  // cell 5, the end of row 0.
  if (point.column < 0 || point.row < 0 || point.column >= m_columns || point.row >= m_rows) return kNoNode;
  return m_grid[static_cast<size_t>(point.row * m_columns + point.column)];
}

int SolverLevel::NodeToward(int node, int heading) const { return NodeToward(node, heading, 1); }

// Looks only at the cell it lands on: crates, doors and gaps on the way do not stop it. Use
// LinkedToward where a crate must count.
int SolverLevel::NodeToward(int node, int heading, int steps) const {
  if (node == kNoNode || heading == kAskew) return kNoNode;
  return NodeAt(Stepped(m_points[node], heading, steps));
}

int SolverLevel::LinkedToward(int node, int heading) const {
  if (node == kNoNode || heading == kAskew || (m_linked[node] & (1u << heading)) == 0) return kNoNode;
  return NodeToward(node, heading);
}

bool SolverLevel::IsLinked(int a, int b) const {
  // A missing link also reads as kNoNode, so without this test a `b` of kNoNode would seem linked.
  if (a == kNoNode || b == kNoNode) return false;
  for (int heading = 0; heading < 4; ++heading) {
    if (LinkedToward(a, heading) == b) return true;
  }
  return false;
}

// Answers for direct neighbours only, and by position, whether or not a crate cuts the link. Nodes
// further apart, or the same node twice, give -1.
int SolverLevel::DoorBetween(int a, int b) const {
  if (a == kNoNode || b == kNoNode) return -1;
  for (int heading = 0; heading < 4; ++heading) {
    if (NodeToward(a, heading) == b) return m_doorToward[static_cast<size_t>(a * 4 + heading)];
  }
  return -1;
}

// Both nodes must exist, as their points are read unchecked. The longer distance decides and a tie
// goes to the rows: 3 columns left and 1 row up is kLeft, 2 right and 2 up is kUp. A node toward
// itself gives kUp.
int SolverLevel::HeadingToward(int from, int to) const {
  const int dx = m_points[to].column - m_points[from].column;
  const int dz = m_points[to].row - m_points[from].row;
  if (std::abs(dx) > std::abs(dz)) return dx > 0 ? kRight : kLeft;
  return dz >= 0 ? kUp : kDown;
}

// The label 'o' marks a node without a letter of its own, so its column and row name it, as in
// "3,1".
std::string SolverLevel::NodeText(int node) const {
  if (node == kNoNode) return "none";
  if (m_labels[node] != 'o') return std::string(1, m_labels[node]);
  return std::to_string(m_points[node].column) + "," + std::to_string(m_points[node].row);
}

}  // namespace solver
