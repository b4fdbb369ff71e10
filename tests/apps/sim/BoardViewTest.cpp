// The terminal screen's glyphs for doors, items and watched nodes, where a player looks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/sim/BoardView.h"

namespace {

using sim::BoardPoint;
using sim::BoardView;

// A two-by-two board, every neighbour linked, the agent on the bottom left facing up.
sim::GameState SmallBoard() {
  sim::GameState state;
  state.hasLevel = true;
  state.turn = "Player";
  state.phase = "playing";
  for (const BoardPoint at : {BoardPoint{0, 0}, BoardPoint{2, 0}, BoardPoint{0, 2}, BoardPoint{2, 2}}) {
    // The third value is true for (2, 2) alone, the one node whose cell the table below expects in
    // square brackets.
    sim::NodeState node{at, true, at == BoardPoint{2, 2}, {}};
    // Each link is stored once, on the end with the lower coordinate: (0, 0) gets two, (2, 0) and
    // (0, 2) one each to (2, 2), and (2, 2) none.
    if (at.x == 0) node.links.push_back({2, at.z});
    if (at.z == 0) node.links.push_back({at.x, 2});
    state.nodes.push_back(node);
  }
  sim::PieceState agent;
  agent.name = "Agent";
  agent.node = BoardPoint{0, 0};
  agent.facing = "Up";
  state.agent = agent;
  return state;
}

// The board's top row is screen row 2, its bottom row 4; its left column starts at column 2 and
// its right one at column 10: a node's glyph is one column in, and a row link sits between.
struct GlyphCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*place)(sim::GameState&);
  int row;
  int column;
  // Compared over exactly its own length, so the blanks around a glyph are checked too.
  std::string shown;
};

TEST(BoardViewTest, DoorsItemsAndWatchedNodesHaveTheirGlyphsOnTheBoard) {
  const std::vector<GlyphCase> cases = {
      {"a plain row link", [](sim::GameState&) {}, 2, 6, "----"},
      {"a closed door on a row link",
       [](sim::GameState& s) {
         // The closed door lists its right node first and the open one its left, so the picture
         // must not depend on the order of a door's nodes.
         s.doors.push_back({"Door", {{2, 2}, {0, 2}}, true, "key 1"});
       },
       2, 6, "-HH-"},
      {"an open door on a row link",
       [](sim::GameState& s) {
         s.doors.push_back({"Door", {{0, 2}, {2, 2}}, false, "key 1"});
       },
       2, 6, "-//-"},
      {"a closed door on a column link",
       [](sim::GameState& s) {
         s.doors.push_back({"Door", {{2, 0}, {2, 2}}, true, "lock 1"});
       },
       3, 11, "H"},
      {"an open door on a column link",
       [](sim::GameState& s) {
         s.doors.push_back({"Door", {{2, 2}, {2, 0}}, false, "lock 1"});
       },
       3, 11, "/"},
      {"a key",
       [](sim::GameState& s) {
         s.items.push_back({"key", {2, 0}, 1, false});
       },
       4, 10, " K "},
      {"a briefcase",
       [](sim::GameState& s) {
         s.items.push_back({"briefcase", {0, 2}, 0, false});
       },
       2, 2, " B "},
      {"a lockpick",
       [](sim::GameState& s) {
         s.items.push_back({"lockpick", {2, 0}, 0, false});
       },
       4, 10, " P "},
      {"a taken briefcase",
       [](sim::GameState& s) {
         // Same node as the briefcase above, but with the last value true: the node's plain glyph
         // is back.
         s.items.push_back({"briefcase", {0, 2}, 0, true});
       },
       2, 2, " o "},
      {"a node a guard watches",
       [](sim::GameState& s) {
         sim::PieceState guard;
         guard.name = "Guard";
         guard.node = guard.nearest = BoardPoint{2, 0};
         guard.facing = "Left";
         // Only (2, 2) is checked here. The mark is the "!"; the brackets are not part of it, as
         // (2, 0) shows " o!" without them in the sniper case.
         guard.watched = {{0, 0}, {2, 2}};
         s.enemies.push_back(guard);
       },
       2, 10, "[o!]"},
      {"the agent over the mark on its own node",
       [](sim::GameState& s) {
         // Both ends of the bottom row are marked, and the text spans columns 2 to 12: the agent's
         // cell keeps "@^" with no "!", while (2, 0) past the link shows it.
         s.snipers.push_back({"Sniper", {{0, 0}, {2, 0}}, {{0, 0}, {2, 0}}});
       },
       4, 2, " @^ ---- o!"},
      {"a camera's eye",
       [](sim::GameState& s) {
         s.cameras.push_back({"Camera", false, {}, {}, {{0, 2}}});
       },
       2, 2, " o*"},
  };
  for (const GlyphCase& each : cases) {
    SCOPED_TRACE(each.name);
    // A fresh board for each case, so nothing placed by one shows up in the next.
    sim::GameState state = SmallBoard();
    each.place(state);
    const std::vector<std::string> screen = BoardView::Draw("Glyphs", state, {});
    // Must stop the test on failure, since the row is indexed next.
    ASSERT_EQ(screen.size(), static_cast<size_t>(BoardView::kHeight));
    const std::string& row = screen[static_cast<size_t>(each.row)];
    EXPECT_EQ(row.substr(static_cast<size_t>(each.column), each.shown.size()), each.shown) << row;
  }
}

TEST(BoardViewTest, TheLegendNamesEveryGlyphAndTheScreenKeepsTo80Columns) {
  sim::GameState state = SmallBoard();
  state.lockpicks = 2;
  const std::vector<std::string> screen = BoardView::Draw("Glyphs", state, {"a log line"});
  std::string all;
  for (const std::string& row : screen) {
    // size() counts bytes, which equal columns only while the screen is drawn in single-byte
    // characters.
    EXPECT_LE(row.size(), static_cast<size_t>(BoardView::kWidth)) << row;
    // The line break keeps an entry from matching across the end of one row and the start of the
    // next.
    all += row + "\n";
  }
  for (const char* entry : {"-HH- H  a closed door", "-//- /  an open door", "K key  B briefcase  P lockpick",
                            "!   watched", "*   a camera's eye", "Picks: 2"}) {
    EXPECT_NE(all.find(entry), std::string::npos) << entry << "\n" << all;
  }
}

}  // namespace
