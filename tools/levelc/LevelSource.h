// A level as its source file describes it: the nodes on the square grid, the obstacles between
// them, and what stands where, each with the line and column it was written at.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace levelc {

// A place in the source file, both counted from 1.
struct SourcePosition {
  int line = 0;
  int column = 0;
};

// A node position on the grid: column from the left, row from the near (bottom) edge.
struct GridPoint {
  int column = 0;
  int row = 0;
  bool operator==(const GridPoint&) const = default;
};

// The four ways a piece can face, as seen on the plan: up is +z, right is +x.
enum class Facing { Up, Down, Left, Right };

// The grid steps clockwise from up, as a spinner turns.
inline constexpr GridPoint kClockwiseSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// A facing's place in kClockwiseSteps.
constexpr int ClockwiseIndex(Facing facing) {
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

struct GridNode {
  GridPoint at;
  char label = 'o';  // 'o' for a node without a name
  SourcePosition position;
};

// An obstacle on the gap between two neighbouring nodes.
struct GridObstacle {
  GridPoint first;
  GridPoint second;
};

struct EnemyEntry {
  GridPoint at;
  std::string movementType;  // one of the MovementType names
  Facing facing = Facing::Up;
  bool seesBack = false;
  bool seesLeft = false;
  bool seesRight = false;
  // Spinner heading nodes; none given means the linked neighbour on that side.
  std::optional<GridPoint> front, left, right, back;
  std::optional<int> headings;     // maxCondtion
  bool turnsClockwise = true;      // spinIncrease
  std::vector<GridPoint> skipped;  // side branches a loop walker never takes
  SourcePosition position;
};

struct KeyEntry {
  GridPoint at;
  int group = 1;
  SourcePosition position;
};

struct DoorEntry {
  GridPoint first;
  GridPoint second;
  int group = 1;
  bool open = false;
  SourcePosition position;
};

// A security camera on its post, watching its nodes in turn, one more each time the agent moves.
struct CameraEntry {
  GridPoint at;  // a grid point with no node: the post stands beside the nodes
  std::vector<GridPoint> watched;
  SourcePosition position;
};

// A lock door on the link between the lock's node and its neighbour: the agent ending a move on
// the lock's node with a lockpick opens the lock panel, whose minigame opens the door.
struct LockEntry {
  GridPoint at;
  GridPoint across;  // the neighbour on the far side of the door
  SourcePosition position;
};

// A marksman on a post beside the board, covering the straight line of nodes it faces.
struct SniperEntry {
  GridPoint at;
  Facing facing = Facing::Up;
  std::vector<GridPoint> line;  // nearest the post first, up to the board's edge, a gap or a crate
  SourcePosition position;
};

// The terminal on its node, with its minigame's settings: ending a move there opens the panel.
struct TerminalEntry {
  GridPoint at;
  float seconds = 30;  // the countdown's start
  int targets = 4;     // numbers to match, in order
  int keys = 8;        // keypad buttons: every target's number and extra ones
  SourcePosition position;
};

// A box over the node grid, from one corner grid point to the opposite one, whose nodes belong to
// one board area: the area selects its viewpoint and whether the controls are inverted.
struct AreaEntry {
  int view = 0;  // the viewpoint's index, 0 to 4: area one to five
  GridPoint from;
  GridPoint to;
  bool invert = false;
  SourcePosition position;
};

// One optional task of the level: task 1 asks for cases, kills or no camera catch; task 2 for
// cases, a single lock attempt or a move budget.
struct TaskEntry {
  int task = 1;
  std::string kind;  // "cases", "kills", "camera", "lock" or "moves"
  int goal = 0;
  // "moves margin N": the budget is the shortest win's length and N more, which the compiler's
  // aids fill in as `goal`; none for a budget written as a number.
  std::optional<int> margin;
  SourcePosition position;
};

// The largest board the compiler takes, in nodes across and deep: bigger than any level needs,
// and small enough that its scene loads and plays.
inline constexpr int kMaxBoardSide = 256;

// A ghost walking beside the board and the line of dialogue it hears when it walks into its area.
struct DialogueEntry {
  int npc = 1;              // the character whose line it is
  int line = 1;             // the line's number
  std::string ghost;        // the ghost's name, filled into "{ghostName}"
  std::string hero = "Max"; // the hero's name, filled into "{heroName}"
  SourcePosition position;
};

// A preset viewpoint of the level camera: one per board area (1 to 5) or the top view (area 0).
struct ViewpointEntry {
  int area = 0;
  std::optional<float> tilt;  // degrees down from the horizontal; the level's view tilt when unset
  float turn = 0;             // degrees round from up the plan, clockwise seen from above
  bool wholeBoard = true;     // frames every node; else the box between the two nodes below
  GridPoint frameFrom;
  GridPoint frameTo;
  SourcePosition position;
};

struct LevelSource {
  std::string key;
  int columns = 0;
  int rows = 0;
  std::vector<GridNode> nodes;
  std::vector<GridObstacle> obstacles;
  std::optional<GridPoint> agent;
  Facing agentFacing = Facing::Up;
  std::optional<GridPoint> goal;
  std::vector<EnemyEntry> enemies;
  std::vector<GridPoint> briefcases;
  std::vector<KeyEntry> keys;
  std::vector<DoorEntry> doors;
  std::vector<GridPoint> lockpicks;
  std::vector<GridPoint> timers;
  std::vector<CameraEntry> cameras;
  std::vector<LockEntry> locks;
  std::vector<SniperEntry> snipers;
  std::vector<GridPoint> rifles;
  std::vector<GridPoint> targets;  // the sniper panel's buttons, one target node each
  std::vector<TaskEntry> tasks;
  std::optional<TerminalEntry> terminal;
  std::vector<AreaEntry> areas;
  std::string title;  // the translation key of the level's title on the HUD; none shows no title
  bool tutorial = false;  // the level opens with the how-to-play panel
  std::vector<GridPoint> hint;  // the hint marker's path: the agent's node after each move of a shortest win
  std::optional<DialogueEntry> dialogue;
  float viewTilt = 52;  // degrees the level camera looks down from the horizontal
  float viewZoom = 1;   // above 1 comes closer
  std::vector<ViewpointEntry> viewpoints;  // area views in the order written; the top view has area 0

  // Sets the board's size in nodes and clears its nodes and obstacles.
  void SetSize(int columnCount, int rowCount);
  // Adds a node on a free grid point of the board.
  void AddNode(const GridNode& node);
  // Adds an obstacle between two neighbouring nodes of the board.
  void AddObstacle(const GridObstacle& obstacle);

  // True when the point lies on the board's grid.
  bool IsOnBoard(GridPoint point) const {
    return point.column >= 0 && point.row >= 0 && point.column < columns && point.row < rows;
  }
  // The node at the grid point, or none.
  const GridNode* NodeAt(GridPoint point) const;
  // The node's place in `nodes`, or -1 when no node stands there.
  int NodeIndexAt(GridPoint point) const;
  // True when an obstacle stands between the two neighbouring points.
  bool IsBlocked(GridPoint first, GridPoint second) const;

 private:
  // One cell per grid point, row by row from the near edge: looked up in constant time, so a big
  // board compiles in time proportional to its size.
  struct Cell {
    int node = -1;              // index into `nodes`
    bool blockedRight = false;  // an obstacle toward column + 1
    bool blockedUp = false;     // an obstacle toward row + 1
  };
  const Cell* CellAt(GridPoint point) const;
  Cell* CellAt(GridPoint point);
  size_t CellIndex(GridPoint point) const;  // of a point on the board

  std::vector<Cell> m_cells;
};

// What went wrong and where: printed as "file:line:column: message".
struct LevelError {
  SourcePosition position;
  std::string message;
};

}  // namespace levelc
