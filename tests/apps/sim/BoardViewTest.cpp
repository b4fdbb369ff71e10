// The terminal screen's glyphs for pieces, doors, items and watched nodes, where a player looks for
// them, the legend naming what is drawn, and the screen fitted to a narrow terminal.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "apps/sim/BoardView.h"

namespace {

using sim::BoardPoint;
using sim::BoardView;

// A two-by-two board, every neighbour linked, the agent on the bottom left facing up.
sim::GameState SmallBoard() {
  // Node positions are in board units, with neighbours two units apart. The default drawing puts a
  // unit of x on four columns and a unit of z on one row, with larger z higher up, so {2, 0} has
  // its glyph on row 4, column 3 + 2 * 4 = 11.
  sim::GameState state;
  state.hasLevel = true;
  state.turn = "Player";
  state.phase = "playing";
  for (const BoardPoint at : {BoardPoint{0, 0}, BoardPoint{2, 0}, BoardPoint{0, 2}, BoardPoint{2, 2}}) {
    // The third field marks the goal, here the top right node, which is why that node is drawn in
    // square brackets in the guard case below.
    sim::NodeState node{at, true, at == BoardPoint{2, 2}, {}};
    // Each link is stored once, on its left or lower node: {0, 0} gets two, {2, 0} and {0, 2} one
    // each, and {2, 2} none.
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
  // A plain function pointer, so a case's lambda must not capture; it gets the fresh small board
  // and adds just the piece under test.
  void (*place)(sim::GameState&);
  int row;
  // Where the compared text starts, which may be a cell's first column, its glyph or the link
  // after it. A cell is four columns wide and so is a row link: for the top row, 2 to 5, 6 to 9,
  // then 10 to 13.
  int column;
  std::string shown;
};

// Every case draws its own board and compares only the few characters at its row and column, so a
// failure points to one glyph and not to the layout of the whole screen.
TEST(BoardViewTest, DoorsItemsAndWatchedNodesHaveTheirGlyphsOnTheBoard) {
  const std::vector<GlyphCase> cases = {
      {"a plain row link", [](sim::GameState&) {}, 2, 6, "----"},
      {"a closed door on a row link",
       [](sim::GameState& s) {
         // The door names its two ends right to left here, and the open door below left to right;
         // the column doors are swapped in the same way. A door has to be found on its link
         // whichever end comes first.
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
         // The last field says the item is taken, so the node goes back to its plain glyph
         // although the item is still in the list.
         s.items.push_back({"briefcase", {0, 2}, 0, true});
       },
       2, 2, " o "},
      {"a node a guard watches",
       [](sim::GameState& s) {
         sim::PieceState guard;
         guard.name = "Guard";
         guard.node = guard.nearest = BoardPoint{2, 0};
         guard.facing = "Left";
         // One watched node is under the agent and the other is the goal. The goal is the one
         // checked, as its brackets and the watch mark have to share the cell's four columns.
         guard.watched = {{0, 0}, {2, 2}};
         s.enemies.push_back(guard);
       },
       2, 10, "[o!]"},
      {"the agent over the mark on its own node",
       [](sim::GameState& s) {
         // Standing at x = -2, the marksman becomes the leftmost thing drawn and pushes the board
         // right by 2 * 4 = 8 columns: M is on column 3, the agent on 11 and the right node on 19.
         // The agent's node is watched too, but its facing arrow takes the place of the mark.
         s.snipers.push_back({"Sniper", {-2, 0}, {{0, 0}, {2, 0}}, {{0, 0}, {2, 0}}});
       },
       4, 3, "M>      @^ ---- o!"},
      {"a camera's eye",
       [](sim::GameState& s) {
         s.cameras.push_back({"Camera", {2, 2}, false, {}, {}, {{0, 2}}});
       },
       2, 2, " o*"},
  };
  for (const GlyphCase& each : cases) {
    SCOPED_TRACE(each.name);
    sim::GameState state = SmallBoard();
    each.place(state);
    const std::vector<std::string> screen = BoardView::Draw("Glyphs", state, {});
    // Fatal on purpose: the row is indexed next, and a screen with too few rows would be read out
    // of bounds.
    ASSERT_EQ(screen.size(), static_cast<size_t>(BoardView::kHeight));
    const std::string& row = screen[static_cast<size_t>(each.row)];
    // substr shortens its result at the end of the row, so a row that is cut off shows up as a
    // mismatch; a start beyond the end throws instead.
    EXPECT_EQ(row.substr(static_cast<size_t>(each.column), each.shown.size()), each.shown) << row;
  }
}

TEST(BoardViewTest, TheLegendNamesEveryGlyphAndTheScreenKeepsTo80Columns) {
  sim::GameState state = SmallBoard();
  // Only the count of picks is set. The board has no doors, items or enemies, so the entries
  // checked below show that the full legend does not depend on what is on the board.
  state.lockpicks = 2;
  const std::vector<std::string> screen = BoardView::Draw("Glyphs", state, {"a log line"});
  std::string all;
  for (const std::string& row : screen) {
    // size() counts bytes, which equals columns only as long as the screen is drawn with
    // single-byte characters.
    EXPECT_LE(row.size(), static_cast<size_t>(BoardView::kWidth)) << row;
    // The line break between rows keeps a legend entry from matching when it is split over two of
    // them.
    all += row + "\n";
  }
  for (const char* entry :
       {"-HH- H  a closed door", "-//- /  an open door", "K key  B briefcase", "P lockpick  R rifle  T timer",
        "!   watched", "*   camera's eye", "## #  an obstacle", "Picks: 2"}) {
    EXPECT_NE(all.find(entry), std::string::npos) << entry << "\n" << all;
  }
}

// Each enemy kind stands on the bottom right node of the small board (or, for the lookouts, off
// it), and the legend names its letter, in full on a wide terminal and short on a narrow one.
struct KindCase {
  const char* name;
  void (*place)(sim::GameState&);
  int row;
  int column;
  std::string shown;
  std::string legend;
};

sim::PieceState Enemy(const char* kind, const char* facing) {
  sim::PieceState enemy;
  enemy.name = kind;
  enemy.kind = kind;
  // The enemy stands exactly on a node, so both positions agree. Its cell starts at column 10 and
  // its letter is on column 11, where the cases below look.
  enemy.node = enemy.nearest = BoardPoint{2, 0};
  enemy.facing = facing;
  return enemy;
}

TEST(BoardViewTest, EachEnemyKindHasItsLetterAndFacingAndTheLegendNamesIt) {
  const std::vector<KindCase> cases = {
      {"a guard", [](sim::GameState& s) { s.enemies.push_back(Enemy("guard", "Left")); }, 4, 11, "G<",
       "G guard"},
      {"a walker", [](sim::GameState& s) { s.enemies.push_back(Enemy("walker", "Up")); }, 4, 11, "W^",
       "W walker"},
      {"a spinner", [](sim::GameState& s) { s.enemies.push_back(Enemy("spinner", "Down")); }, 4, 11, "Sv",
       "S spinner"},
      {"an interceptor", [](sim::GameState& s) { s.enemies.push_back(Enemy("interceptor", "Right")); }, 4, 11,
       "I>", "I interceptor"},
      {"a guard taken down",
       [](sim::GameState& s) {
         s.enemies.push_back(Enemy("guard", "Left"));
         // The letter and the facing both give way to a single x, and the legend has to explain
         // that mark instead of the guard.
         s.enemies.back().alive = false;
       },
       4, 11, "x", "taken down"},
      // Off the board to the right, looking left along its line: the board keeps its place.
      {"a marksman",
       [](sim::GameState& s) {
         // x = 4 puts the marksman on column 3 + 4 * 4 = 19. Growing to the right moves nothing,
         // so the watched node keeps its cell at column 10.
         s.snipers.push_back({"Sniper", {4, 0}, {{2, 0}, {0, 0}}, {{2, 0}}});
       },
       4, 10, " o!      M<", "M marksman"},
      // Mounted above the board's top row, looking down at the node it watches.
      {"a camera",
       [](sim::GameState& s) {
         // z = 4 is now the highest point drawn and takes row 2, which moves the board's own top
         // row down to row 4.
         s.cameras.push_back({"Camera", {0, 4}, false, BoardPoint{0, 2}, {}, {{0, 2}}});
       },
       2, 3, "Cv", "C camera"},
  };
  // The same rows and columns are expected at both sizes, so the board's place must not depend on
  // the size of the terminal.
  for (const auto& [width, height] : {std::pair{BoardView::kWidth, BoardView::kHeight},
                                      std::pair{BoardView::kNarrowWidth, BoardView::kNarrowHeight}}) {
    for (const KindCase& each : cases) {
      SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      sim::GameState state = SmallBoard();
      each.place(state);
      const std::vector<std::string> screen = BoardView::Draw("Kinds", state, {}, width, height);
      ASSERT_EQ(screen.size(), static_cast<size_t>(height));
      std::string all;
      for (const std::string& row : screen) all += row + "\n";
      const std::string& row = screen[static_cast<size_t>(each.row)];
      EXPECT_EQ(row.substr(static_cast<size_t>(each.column), each.shown.size()), each.shown) << all;
      EXPECT_NE(all.find(each.legend), std::string::npos) << all;
    }
  }
}

// A board the size of the largest chapter level: six nodes across, four down, all linked.
sim::GameState LargestBoard() {
  sim::GameState state;
  state.hasLevel = true;
  state.turn = "Player";
  state.phase = "playing";
  // Steps of two give 6 * 4 = 24 nodes, and as in the small board each link is stored once, on its
  // left or lower node.
  for (int z = 0; z <= 6; z += 2) {
    for (int x = 0; x <= 10; x += 2) {
      sim::NodeState node{{x, z}, true, x == 10 && z == 6, {}};
      if (x < 10) node.links.push_back({x + 2, z});
      if (z < 6) node.links.push_back({x, z + 2});
      state.nodes.push_back(node);
    }
  }
  sim::PieceState agent;
  agent.node = agent.nearest = BoardPoint{0, 0};
  agent.facing = "Up";
  state.agent = agent;
  state.goal = BoardPoint{10, 6};
  state.enemies.push_back(Enemy("guard", "Left"));
  // The only watched node is the agent's own, where the arrow hides the mark; the short legend is
  // still expected to list it.
  state.enemies.back().watched = {{0, 0}};
  state.doors.push_back({"Door", {{8, 6}, {10, 6}}, true, "key 1"});
  state.items.push_back({"key", {4, 4}, 1, false});
  // An odd x lies between two nodes, so this obstacle sits on the row link from {4, 2} to {6, 2}.
  state.obstacles.push_back({5, 2});
  return state;
}

TEST(BoardViewTest, ANarrowTerminalKeepsTheWholeBoardTheMessageAndAShortLegend) {
  const sim::GameState state = LargestBoard();
  const std::deque<std::string> log = {"one", "two", "three", "four", "five", "six"};
  const std::vector<std::string> screen = BoardView::Draw("A rather long scene name", state, log,
                                                          BoardView::kNarrowWidth, BoardView::kNarrowHeight);
  ASSERT_EQ(screen.size(), static_cast<size_t>(BoardView::kNarrowHeight));
  std::string all;
  for (const std::string& row : screen) {
    EXPECT_LE(row.size(), static_cast<size_t>(BoardView::kNarrowWidth)) << row;
    all += row + "\n";
  }
  // Every node's cell is on screen: rows 2 to 8, columns 2 to 42.
  for (const sim::NodeState& node : state.nodes) {
    // z = 6 is on row 2 and z = 0 on row 8; the last node's glyph is on column 3 + 10 * 4 = 43.
    const size_t row = static_cast<size_t>(2 + (6 - node.at.z));
    const size_t column = static_cast<size_t>(3 + node.at.x * 4);
    // This has to stop the test first: indexing a string at exactly its size gives a null
    // character, which is not a space and would pass as a drawn node.
    ASSERT_LT(column, screen[row].size()) << all;
    EXPECT_NE(screen[row][column], ' ') << "node " << node.at.x << "," << node.at.z << "\n" << all;
  }
  // The obstacle at {5, 2}: row 2 + (6 - 2) = 6, column 3 + 5 * 4 = 23.
  EXPECT_EQ(screen[6].substr(23, 2), "##") << all;
  // The door's link follows the cell of x = 8, which takes columns 34 to 37.
  EXPECT_EQ(screen[2].substr(38, 4), "-HH-") << all;
  // The status leaves the title's row to the long name; the help keeps the last row.
  EXPECT_EQ(screen[1].rfind("Turn: Player  Phase: playing", 0), 0u) << all;
  // rfind from position 0 can match only at the start of the row, so a result of 0 means that the
  // row begins with this text.
  EXPECT_EQ(screen.back().rfind("arrows/WASD move", 0), 0u) << all;
  EXPECT_NE(all.find("Reach the goal"), std::string::npos) << all;
  // The short legend lists what this board shows and nothing it does not.
  for (const char* entry :
       {"@> agent", "G guard", "[  ] goal", "## # obstacle", "-HH- H shut", "K key", "! watched"})
    EXPECT_NE(all.find(entry), std::string::npos) << entry << "\n" << all;
  for (const char* entry : {"W walker", "M marksman", "B briefcase", "-//-", "Legend"})
    EXPECT_EQ(all.find(entry), std::string::npos) << entry << "\n" << all;
  // The log gives up its oldest lines for the room the legend takes.
  EXPECT_NE(all.find("six"), std::string::npos) << all;
  // This searches the whole screen, so the title, the legend and the help must not contain these
  // letters either, not even inside a longer word.
  EXPECT_EQ(all.find("one"), std::string::npos) << all;
}

TEST(BoardViewTest, TheLargestBoardAt80By24HasTheFullLegendBesideItAndFiveLogLines) {
  const std::deque<std::string> log = {"one", "two", "three", "four", "five", "six"};
  const std::vector<std::string> screen = BoardView::Draw("Level", LargestBoard(), log);
  ASSERT_EQ(screen.size(), static_cast<size_t>(BoardView::kHeight));
  std::string all;
  for (const std::string& row : screen) {
    EXPECT_LE(row.size(), static_cast<size_t>(BoardView::kWidth)) << row;
    all += row + "\n";
  }
  EXPECT_NE(screen[2].find("Legend"), std::string::npos) << all;
  EXPECT_EQ(screen[16].rfind("Reach the goal", 0), 0u) << all;
  // Rows 18 to 22 hold the five newest of the six lines, oldest first. The comparison is exact:
  // two spaces of indent and no padding at the end.
  EXPECT_EQ(screen[18], "  two") << all;
  EXPECT_EQ(screen[22], "  six") << all;
}

TEST(BoardViewTest, TheStatusShowsTheLostOrWonPhaseWithItsMessageAtEitherSize) {
  struct PhaseCase {
    const char* name;
    const char* phase;
    // Being lost overrides the phase: the caught case leaves the phase at "playing" and still
    // expects "Phase: lost".
    bool lost;
    const char* shownPhase;
    const char* message;
  };
  const PhaseCase cases[] = {
      {"caught", "playing", true, "Phase: lost", "CAUGHT! The level is lost."},
      {"won", "won", false, "Phase: won", "LEVEL WON in 7 moves!"},
      {"finished", "finished", false, "Phase: finished", "LEVEL WON in 7 moves!"},
  };
  for (const auto& [width, height] : {std::pair{BoardView::kWidth, BoardView::kHeight},
                                      std::pair{BoardView::kNarrowWidth, BoardView::kNarrowHeight}}) {
    for (const PhaseCase& each : cases) {
      SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(width));
      sim::GameState state = LargestBoard();
      state.phase = each.phase;
      state.lost = each.lost;
      // The win message takes its 7 moves from this counter; the message for a lost level does not
      // use it.
      state.counters = {{"moveCounts", 7}};
      const std::vector<std::string> screen = BoardView::Draw("Level", state, {}, width, height);
      std::string all;
      for (const std::string& row : screen) all += row + "\n";
      EXPECT_NE(all.find(each.shownPhase), std::string::npos) << all;
      EXPECT_NE(all.find(each.message), std::string::npos) << all;
    }
  }
}

TEST(BoardViewTest, ASceneWithoutABoardShowsItsSubtitleOrSaysThereIsNothingToPlay) {
  struct Case {
    // Three states matter: no subtitle means there is nothing to play, an empty one means a
    // cut-scene without words at the moment, and a text is shown in quotes.
    std::optional<std::string> subtitle;
    const char* message;
  };
  const Case cases[] = {{std::nullopt, "This scene has no board to play."},
                        {std::string(), "(the cut-scene plays)"},
                        {std::string("The city sleeps."), "\"The city sleeps.\""}};
  for (const Case& each : cases) {
    sim::GameState state;
    state.subtitle = each.subtitle;
    const std::vector<std::string> screen = BoardView::Draw("Cutscene_1", state, {}, BoardView::kWidth, BoardView::kHeight);
    std::string all;
    for (const std::string& row : screen) all += row + "\n";
    EXPECT_NE(all.find(each.message), std::string::npos) << all;
  }
}

}  // namespace
