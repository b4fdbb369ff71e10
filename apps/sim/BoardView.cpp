// The terminal player's screen.
#include "apps/sim/BoardView.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace sim {
namespace {

constexpr int kBoardTop = 2;
constexpr int kBoardLeft = 2;
constexpr int kMessageRow = 16;
constexpr int kLogTitleRow = 17;
constexpr int kHelpRow = 23;
constexpr int kLegendGap = 6;

constexpr const char* kLegend[] = {
    "Legend",
    "@>  the agent, facing right",
    "E^  a guard, facing up",
    "x   a guard taken down",
    "[ ] the goal",
    "o   a node   .  not yet shown",
    "--- |  a link: the only moves",
    "##  an obstacle",
    "-HH- H  a closed door",
    "-//- /  an open door",
    "K key  B briefcase  P lockpick",
    "R rifle  T timer",
    "!   watched: caught there",
    "*   a camera's eye: doors shut",
};

// The glyph of an item still lying on its node.
char ItemGlyph(const std::string& kind) {
  if (kind == "key") return 'K';
  if (kind == "briefcase") return 'B';
  if (kind == "lockpick") return 'P';
  if (kind == "rifle") return 'R';
  return 'T';
}

char Arrow(const std::string& facing) {
  if (facing == "Up") return '^';
  if (facing == "Down") return 'v';
  if (facing == "Left") return '<';
  return '>';
}

class Screen {
 public:
  Screen() : m_rows(BoardView::kHeight, std::string(BoardView::kWidth, ' ')) {}

  // Writes the text at the row and column; whatever falls off the screen is dropped.
  void Put(int row, int column, std::string_view text) {
    if (row < 0 || row >= BoardView::kHeight) return;
    for (size_t i = 0; i < text.size(); ++i) {
      const int at = column + static_cast<int>(i);
      if (at >= 0 && at < BoardView::kWidth)
        m_rows[static_cast<size_t>(row)][static_cast<size_t>(at)] = text[i];
    }
  }

  // The rows without their trailing blanks.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows = m_rows;
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
  }

 private:
  std::vector<std::string> m_rows;
};

// Where board coordinates land on the screen: +z is up, +x is right.
struct Grid {
  int minX = 0;
  int maxX = 0;
  int maxZ = 0;
  int Column(int x) const { return kBoardLeft + (x - minX) / 2 * BoardView::kColumnStep; }
  int Row(int z) const { return kBoardTop + (maxZ - z) / 2 * BoardView::kRowStep; }
  int Width() const { return (maxX - minX) / 2 * BoardView::kColumnStep + 4; }
};

Grid GridOf(const GameState& state) {
  Grid grid{INT_MAX, INT_MIN, INT_MIN};
  for (const NodeState& node : state.nodes) {
    grid.minX = std::min(grid.minX, node.at.x);
    grid.maxX = std::max(grid.maxX, node.at.x);
    grid.maxZ = std::max(grid.maxZ, node.at.z);
  }
  if (state.nodes.empty()) grid = {};
  return grid;
}

void DrawLinks(Screen& screen, const Grid& grid, const NodeState& node) {
  for (const BoardPoint& other : node.links) {
    // Each link is drawn from its left or lower end, so once.
    if (other.x == node.at.x + 2 && other.z == node.at.z) {
      screen.Put(grid.Row(node.at.z), grid.Column(node.at.x) + 4, "----");
    } else if (other.x == node.at.x && other.z == node.at.z + 2) {
      screen.Put(grid.Row(node.at.z) - 1, grid.Column(node.at.x) + 1, "|");
    }
  }
}

// A door stands on its link's place: across a row link as "-HH-" (closed) or "-//-" (open), on a
// column link as one "H" or "/".
void DrawDoor(Screen& screen, const Grid& grid, const DoorState& door) {
  if (door.nodes.size() != 2) return;
  const BoardPoint low =
      door.nodes[0].x + door.nodes[0].z <= door.nodes[1].x + door.nodes[1].z ? door.nodes[0] : door.nodes[1];
  const BoardPoint high = low == door.nodes[0] ? door.nodes[1] : door.nodes[0];
  if (high.z == low.z && high.x == low.x + 2) {
    screen.Put(grid.Row(low.z), grid.Column(low.x) + 4, door.closed ? "-HH-" : "-//-");
  } else if (high.x == low.x && high.z == low.z + 2) {
    screen.Put(grid.Row(low.z) - 1, grid.Column(low.x) + 1, door.closed ? "H" : "/");
  }
}

// A watched node gets its mark beside the node's glyph, where a piece's facing arrow goes.
void DrawWatched(Screen& screen, const Grid& grid, const std::vector<BoardPoint>& nodes, const char* mark) {
  for (const BoardPoint& at : nodes) screen.Put(grid.Row(at.z), grid.Column(at.x) + 2, mark);
}

// An obstacle between two nodes stands on the link's place between them.
void DrawObstacle(Screen& screen, const Grid& grid, const BoardPoint& at) {
  const bool oddX = at.x % 2 != 0;
  const bool oddZ = at.z % 2 != 0;
  if (oddX && !oddZ) screen.Put(grid.Row(at.z), grid.Column(at.x - 1) + 5, "##");
  if (oddZ && !oddX) screen.Put(grid.Row(at.z + 1) + 1, grid.Column(at.x) + 1, "#");
}

void DrawPiece(Screen& screen, const Grid& grid, const PieceState& piece, char glyph) {
  const int row = grid.Row(piece.nearest.z);
  const int column = grid.Column(piece.nearest.x) + 1;
  if (!piece.alive) {
    screen.Put(row, column, "x ");
    return;
  }
  screen.Put(row, column, std::string{glyph, Arrow(piece.facing)});
}

void DrawBoard(Screen& screen, const GameState& state) {
  const Grid grid = GridOf(state);
  for (const NodeState& node : state.nodes) DrawLinks(screen, grid, node);
  for (const BoardPoint& obstacle : state.obstacles) DrawObstacle(screen, grid, obstacle);
  for (const NodeState& node : state.nodes) {
    const int row = grid.Row(node.at.z);
    const int column = grid.Column(node.at.x);
    screen.Put(row, column, node.goal ? "[  ]" : "    ");
    screen.Put(row, column + 1, node.revealed ? "o" : ".");
  }
  for (const DoorState& door : state.doors) DrawDoor(screen, grid, door);
  for (const ItemState& item : state.items) {
    if (!item.taken)
      screen.Put(grid.Row(item.at.z), grid.Column(item.at.x) + 1, std::string(1, ItemGlyph(item.kind)));
  }
  for (const CameraState& camera : state.cameras) DrawWatched(screen, grid, camera.watched, "*");
  for (const SniperState& sniper : state.snipers) DrawWatched(screen, grid, sniper.watched, "!");
  for (const PieceState& enemy : state.enemies) DrawWatched(screen, grid, enemy.watched, "!");
  // The agent last: on a shared cell it is the one a player needs to see.
  for (const PieceState& enemy : state.enemies) DrawPiece(screen, grid, enemy, 'E');
  if (state.agent) DrawPiece(screen, grid, *state.agent, '@');
  const int legendColumn = std::max(kBoardLeft + grid.Width() + kLegendGap, 42);
  int row = kBoardTop;
  for (const char* line : kLegend) screen.Put(row++, legendColumn, line);
}

int MoveCount(const GameState& state) {
  for (const auto& [name, count] : state.counters) {
    if (name == "moveCounts") return count;
  }
  return 0;
}

std::string Message(const GameState& state) {
  if (!state.hasLevel) return "This scene has no board to play.";
  if (state.lost) return "CAUGHT! The level is lost. Press r to try again.";
  if (state.phase == "won" || state.phase == "finished") {
    return "LEVEL WON in " + std::to_string(MoveCount(state)) + " moves! Press r to play again.";
  }
  if (state.phase == "playing") return "Reach the goal [ ] without being seen.";
  return "Get ready...";
}

}  // namespace

std::vector<std::string> BoardView::Draw(const std::string& sceneName, const GameState& state,
                                         const std::deque<std::string>& logLines) {
  Screen screen;
  screen.Put(0, 0, "Sidestep: " + sceneName);
  if (state.hasLevel) {
    screen.Put(0, 30,
               "Turn: " + state.turn + "  Phase: " + state.phase + "  Moves: " +
                   std::to_string(MoveCount(state)) + "  Picks: " + std::to_string(state.lockpicks));
    DrawBoard(screen, state);
  }
  screen.Put(kMessageRow, 0, Message(state));
  screen.Put(kLogTitleRow, 0, "Log:");
  const size_t first = logLines.size() > kLogLines ? logLines.size() - kLogLines : 0;
  for (size_t i = first; i < logLines.size(); ++i) {
    screen.Put(kLogTitleRow + 1 + static_cast<int>(i - first), 2, logLines[i]);
  }
  screen.Put(kHelpRow, 0, "arrows or WASD: move  r: restart  p: pause  n: next  q or Esc: leave");
  return screen.Rows();
}

}  // namespace sim
