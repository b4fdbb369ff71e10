// The terminal player's screen.
#include "apps/sim/BoardView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace sim {
namespace {

constexpr int kBoardTop = 2;
constexpr int kBoardLeft = 2;
constexpr int kStatusColumn = 30;
constexpr int kLegendGap = 6;
constexpr int kNarrowLegendGap = 3;
constexpr int kWideLegendColumn = 42;

// The full legend, beside the board when the terminal has room for it; every glyph in it is drawn
// exactly so on the board.
constexpr const char* kLegend[] = {
    "Legend    ^ > v <: facing", "@>  the agent  x taken down",
    "G guard  W walker",         "S spinner  I interceptor",
    "M marksman  C camera",      "[  ] goal  o node  . unseen",
    "---- |  a link: a move",    "## #  an obstacle",
    "-HH- H  a closed door",     "-//- /  an open door",
    "K key  B briefcase",        "P lockpick  R rifle  T timer",
    "!   watched: caught there", "*   camera's eye: doors shut",
};

// The glyph of an item still lying on its node.
char ItemGlyph(const std::string& kind) {
  if (kind == "key") return 'K';
  if (kind == "briefcase") return 'B';
  if (kind == "lockpick") return 'P';
  if (kind == "rifle") return 'R';
  return 'T';
}

char EnemyGlyph(const std::string& kind) {
  if (kind == "guard") return 'G';
  if (kind == "walker") return 'W';
  if (kind == "spinner") return 'S';
  if (kind == "interceptor") return 'I';
  return 'E';
}

char Arrow(const std::string& facing) {
  if (facing == "Up") return '^';
  if (facing == "Down") return 'v';
  if (facing == "Left") return '<';
  return '>';
}

// The facing from one grid point toward another, by the larger step.
std::string FacingToward(const BoardPoint& from, const BoardPoint& to) {
  const int dx = to.x - from.x;
  const int dz = to.z - from.z;
  if (std::abs(dx) > std::abs(dz)) return dx > 0 ? "Right" : "Left";
  return dz >= 0 ? "Up" : "Down";
}

class Screen {
 public:
  Screen(int width, int height)
      : m_width(std::max(width, 1)),
        m_rows(static_cast<size_t>(std::max(height, 1)), std::string(m_width, ' ')) {}

  int Width() const { return m_width; }
  int Height() const { return static_cast<int>(m_rows.size()); }

  // Writes the text at the row and column; whatever falls off the screen is dropped.
  void Put(int row, int column, std::string_view text) {
    if (row < 0 || row >= Height()) return;
    for (size_t i = 0; i < text.size(); ++i) {
      const int at = column + static_cast<int>(i);
      if (at >= 0 && at < m_width) m_rows[static_cast<size_t>(row)][static_cast<size_t>(at)] = text[i];
    }
  }

  // The rows without their trailing blanks.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows = m_rows;
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
  }

 private:
  int m_width;
  std::vector<std::string> m_rows;
};

// Where board coordinates land on the screen: +z is up, +x is right.
struct Grid {
  int minX = 0;
  int maxX = 0;
  int minZ = 0;
  int maxZ = 0;
  int Column(int x) const { return kBoardLeft + (x - minX) / 2 * BoardView::kColumnStep; }
  int Row(int z) const { return kBoardTop + (maxZ - z) / 2 * BoardView::kRowStep; }
  int Width() const { return (maxX - minX) / 2 * BoardView::kColumnStep + 4; }
  int Bottom() const { return Row(minZ); }
};

// The board's nodes and what stands off it (a marksman, a camera's mount) all on screen.
Grid GridOf(const GameState& state) {
  std::vector<BoardPoint> points;
  for (const NodeState& node : state.nodes) points.push_back(node.at);
  if (points.empty()) return {};
  for (const CameraState& camera : state.cameras) points.push_back(camera.at);
  for (const SniperState& sniper : state.snipers) points.push_back(sniper.at);
  Grid grid{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
  for (const BoardPoint& at : points) {
    grid.minX = std::min(grid.minX, at.x);
    grid.maxX = std::max(grid.maxX, at.x);
    grid.minZ = std::min(grid.minZ, at.z);
    grid.maxZ = std::max(grid.maxZ, at.z);
  }
  return grid;
}

void DrawLinks(Screen& screen, const Grid& grid, const NodeState& node) {
  for (const BoardPoint& other : node.links) {
    // Each link is drawn from its left or lower end, so once.
    if (other.x == node.at.x + 2 && other.z == node.at.z) {
      // A cell fills columns 0 to 3 and the next begins at 8, so the four dashes fill the gap
      // exactly.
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
  // For two neighbours the smaller x + z is the left or lower one: (4, 2) and (2, 2) give 6 and 4,
  // so (2, 2) is low. The order in which the door lists its nodes therefore doesn't matter.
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

// An obstacle between two nodes stands on the link's place between them: "##" in a row, "#" in a
// column.
void DrawObstacle(Screen& screen, const Grid& grid, const BoardPoint& at) {
  // Comparing with 0 rather than 1 also catches negative odd numbers, where the remainder is -1.
  // An obstacle with both coordinates odd, or both even, is on no link and isn't drawn.
  const bool oddX = at.x % 2 != 0;
  const bool oddZ = at.z % 2 != 0;
  if (oddX && !oddZ) screen.Put(grid.Row(at.z), grid.Column(at.x - 1) + 5, "##");
  if (oddZ && !oddX) screen.Put(grid.Row(at.z + 1) + 1, grid.Column(at.x) + 1, "#");
}

void DrawGlyph(Screen& screen, const Grid& grid, const BoardPoint& at, char glyph,
               const std::string& facing) {
  screen.Put(grid.Row(at.z), grid.Column(at.x) + 1, std::string{glyph, Arrow(facing)});
}

void DrawPiece(Screen& screen, const Grid& grid, const PieceState& piece, char glyph) {
  if (!piece.alive) {
    screen.Put(grid.Row(piece.nearest.z), grid.Column(piece.nearest.x) + 1, "x ");
    return;
  }
  DrawGlyph(screen, grid, piece.nearest, glyph, piece.facing);
}

// A camera looks toward the node it watches now; a marksman along its line.
void DrawLookouts(Screen& screen, const Grid& grid, const GameState& state) {
  for (const CameraState& camera : state.cameras) {
    const std::optional<BoardPoint> target =
        !camera.watched.empty() ? std::optional(camera.watched.front()) : camera.catchNode;
    DrawGlyph(screen, grid, camera.at, 'C', target ? FacingToward(camera.at, *target) : "Down");
  }
  for (const SniperState& sniper : state.snipers) {
    DrawGlyph(screen, grid, sniper.at, 'M',
              sniper.line.empty() ? "Right" : FacingToward(sniper.at, sniper.line.front()));
  }
}

void DrawBoard(Screen& screen, const Grid& grid, const GameState& state) {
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
  DrawLookouts(screen, grid, state);
  // The agent last: on a shared cell it is the one a player needs to see.
  for (const PieceState& enemy : state.enemies) DrawPiece(screen, grid, enemy, EnemyGlyph(enemy.kind));
  if (state.agent) DrawPiece(screen, grid, *state.agent, '@');
}

bool HasEnemy(const GameState& state, const char* kind) {
  return std::any_of(state.enemies.begin(), state.enemies.end(),
                     [kind](const PieceState& enemy) { return enemy.alive && enemy.kind == kind; });
}

bool HasItem(const GameState& state, const char* kind) {
  return std::any_of(state.items.begin(), state.items.end(),
                     [kind](const ItemState& item) { return !item.taken && item.kind == kind; });
}

bool HasDoor(const GameState& state, bool closed) {
  return std::any_of(state.doors.begin(), state.doors.end(),
                     [closed](const DoorState& door) { return door.closed == closed; });
}

// The short legend of a small terminal: only the glyphs this board shows, in the full legend's order.
std::vector<std::string> ShortLegend(const GameState& state) {
  const auto anyOf = [](const auto& list, auto test) { return std::any_of(list.begin(), list.end(), test); };
  const bool watched = anyOf(state.snipers, [](const SniperState& m) { return !m.watched.empty(); }) ||
                       anyOf(state.enemies, [](const PieceState& e) { return !e.watched.empty(); });
  const bool eye = anyOf(state.cameras, [](const CameraState& c) { return !c.watched.empty(); });
  const std::pair<bool, const char*> entries[] = {
      {state.agent.has_value(), "@> agent"},
      {HasEnemy(state, "guard"), "G guard"},
      {HasEnemy(state, "walker"), "W walker"},
      {HasEnemy(state, "spinner"), "S spinner"},
      {HasEnemy(state, "interceptor"), "I interceptor"},
      {!state.snipers.empty(), "M marksman"},
      {!state.cameras.empty(), "C camera"},
      {anyOf(state.enemies, [](const PieceState& e) { return !e.alive; }), "x taken down"},
      {state.goal.has_value(), "[  ] goal"},
      {anyOf(state.nodes, [](const NodeState& n) { return !n.revealed; }), ". unseen"},
      {!state.obstacles.empty(), "## # obstacle"},
      {HasDoor(state, true), "-HH- H shut"},
      {HasDoor(state, false), "-//- / open"},
      {HasItem(state, "key"), "K key"},
      {HasItem(state, "briefcase"), "B briefcase"},
      {HasItem(state, "lockpick"), "P lockpick"},
      {HasItem(state, "rifle"), "R rifle"},
      {HasItem(state, "timer"), "T timer"},
      {watched, "! watched"},
      {eye, "* eye"},
  };
  std::vector<std::string> shown;
  for (const auto& [present, text] : entries) {
    if (present) shown.push_back(text);
  }
  return shown;
}

// The entries set side by side in lines no wider than width; none when one entry alone is wider.
std::vector<std::string> Fold(const std::vector<std::string>& entries, int width) {
  std::vector<std::string> lines;
  for (const std::string& entry : entries) {
    if (static_cast<int>(entry.size()) > width) return {};
    if (!lines.empty() && static_cast<int>(lines.back().size() + 2 + entry.size()) <= width) {
      lines.back() += "  " + entry;
    } else {
      lines.push_back(entry);
    }
  }
  return lines;
}

int MoveCount(const GameState& state) {
  for (const auto& [name, count] : state.counters) {
    if (name == "moveCounts") return count;
  }
  return 0;
}

// A lost level keeps playing under the caught agent, so the phase a player reads says "lost".
std::string ShownPhase(const GameState& state) { return state.lost ? "lost" : state.phase; }

std::string Message(const GameState& state) {
  if (!state.hasLevel && state.subtitle) {
    return state.subtitle->empty() ? "(the cut-scene plays)" : "\"" + *state.subtitle + "\"";
  }
  if (!state.hasLevel) return "This scene has no board to play.";
  if (state.lost) return "CAUGHT! The level is lost. Press r to try again.";
  if (state.phase == "won" || state.phase == "finished") {
    return "LEVEL WON in " + std::to_string(MoveCount(state)) + " moves! Press r to play again.";
  }
  if (state.phase == "playing") return "Reach the goal [  ] without being seen.";
  return "Get ready...";
}

// Where the parts below the board go: the message, the log and the help line keep to the
// bottom; the log gives up lines first, so the board and the message stay on screen.
struct Layout {
  int messageRow = 0;
  size_t logLines = 0;
};

// The layout when everything down to contentBottom is in use; false when the message has no row.
bool LayoutBelow(int height, int contentBottom, Layout& layout) {
  const int logLines = std::min(static_cast<int>(BoardView::kLogLines), height - 5 - contentBottom);
  if (logLines > 0) {
    layout = {height - 3 - logLines, static_cast<size_t>(logLines)};
    return true;
  }
  layout = {height - 2, 0};
  return layout.messageRow > contentBottom;
}

// The legend beside the board in full, or this board's short legend folded beside or below it,
// or none when neither fits; returns the layout left for the rest.
Layout DrawLegend(Screen& screen, const Grid& grid, const GameState& state) {
  Layout layout;
  LayoutBelow(screen.Height(), grid.Bottom(), layout);
  const int right = kBoardLeft + grid.Width();
  const int wideColumn = std::max(right + kLegendGap, kWideLegendColumn);
  int legendWidth = 0;
  for (const char* line : kLegend)
    legendWidth = std::max(legendWidth, static_cast<int>(std::string_view(line).size()));
  constexpr int kLegendRows = static_cast<int>(std::size(kLegend));
  if (wideColumn + legendWidth <= screen.Width() && kBoardTop + kLegendRows <= layout.messageRow) {
    for (int i = 0; i < kLegendRows; ++i) screen.Put(kBoardTop + i, wideColumn, kLegend[i]);
    return layout;
  }
  const std::vector<std::string> entries = ShortLegend(state);
  const int besideColumn = right + kNarrowLegendGap;
  const std::vector<std::string> beside = Fold(entries, screen.Width() - besideColumn);
  if (!beside.empty() && kBoardTop + static_cast<int>(beside.size()) < layout.messageRow) {
    for (size_t i = 0; i < beside.size(); ++i)
      screen.Put(kBoardTop + static_cast<int>(i), besideColumn, beside[i]);
    return layout;
  }
  const std::vector<std::string> below = Fold(entries, screen.Width() - kBoardLeft);
  Layout belowLayout;
  const int firstRow = grid.Bottom() + 2;
  if (!below.empty() &&
      LayoutBelow(screen.Height(), firstRow + static_cast<int>(below.size()) - 1, belowLayout)) {
    for (size_t i = 0; i < below.size(); ++i)
      screen.Put(firstRow + static_cast<int>(i), kBoardLeft, below[i]);
    return belowLayout;
  }
  return layout;
}

// Beside the title on a wide terminal, on the row under it on a narrow one.
void DrawStatus(Screen& screen, const std::string& title, const GameState& state) {
  const std::string status = "Turn: " + state.turn + "  Phase: " + ShownPhase(state) +
                             "  Moves: " + std::to_string(MoveCount(state)) +
                             "  Picks: " + std::to_string(state.lockpicks);
  const bool besideTitle = static_cast<int>(title.size()) + 2 <= kStatusColumn &&
                           kStatusColumn + static_cast<int>(status.size()) <= screen.Width();
  if (besideTitle) {
    screen.Put(0, kStatusColumn, status);
  } else {
    screen.Put(1, 0, status);
  }
}

}  // namespace

std::vector<std::string> BoardView::Draw(const std::string& sceneName, const GameState& state,
                                         const std::deque<std::string>& logLines, int width, int height) {
  Screen screen(width, height);
  const std::string title = "Sidestep: " + sceneName;
  screen.Put(0, 0, title);
  Layout layout;
  LayoutBelow(screen.Height(), kBoardTop, layout);
  if (state.hasLevel) {
    DrawStatus(screen, title, state);
    const Grid grid = GridOf(state);
    DrawBoard(screen, grid, state);
    layout = DrawLegend(screen, grid, state);
  }
  screen.Put(layout.messageRow, 0, Message(state));
  if (layout.logLines > 0) {
    screen.Put(layout.messageRow + 1, 0, "Log:");
    const size_t first = logLines.size() > layout.logLines ? logLines.size() - layout.logLines : 0;
    for (size_t i = first; i < logLines.size(); ++i) {
      screen.Put(layout.messageRow + 2 + static_cast<int>(i - first), 2, logLines[i]);
    }
  }
  screen.Put(screen.Height() - 1, 0, "arrows/WASD move  r restart  p pause  n next  q/Esc leave");
  return screen.Rows();
}

}  // namespace sim
