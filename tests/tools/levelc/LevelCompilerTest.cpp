// The level compiler: each kind of mistake in a source stops it with the file, line, column and
// one sentence; a good source becomes a scene of template instances placed on the grid.
#include "tools/levelc/LevelCompiler.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tools/levelc/GridLevel.h"

namespace {

using levelc::CompileResult;
using levelc::LevelCompiler;

// Two columns, two rows: the goal above the agent, a spare node beside each.
constexpr const char* kBoard =
    "board\n"
    "  g-o\n"
    "  | |\n"
    "  a-o\n"
    "end\n";

// What some editors write before the first line of a UTF-8 file.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// One refused source and the exact message it must give. The cases are brace-initialised by
// position, so the order of the fields matters, and `file` stands last because nearly all of them
// leave it at its default. That default is part of the expectation: it opens the messages, and its
// stem 1_9 is the key a 'level' line has to match.
struct ErrorCase {
  const char* what;
  std::string source;
  std::string error;
  std::string file = "data/levels/1_9.level";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. With it a failing case is printed by its short description; without it the parameter
// would be dumped as raw bytes.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) { *out << errorCase.what; }

// Turns a case's description into the last part of its test name. GoogleTest takes only letters,
// digits and underscores there and wants each name once per instantiation, so "a door between
// non-neighbours" becomes a_door_between_non_neighbours. Two descriptions that differ only in
// punctuation would end up with the same name and clash.
std::string CaseName(const testing::TestParamInfo<ErrorCase>& param) {
  std::string name;
  // The cast matters because std::isalnum is undefined for negative values, which a plain char can
  // hold for bytes past 0x7F.
  for (const char c : std::string(param.param.what))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Carries no state of its own: it ties the one test body below to the tables named Sources, Text
// and Viewpoints, so a new kind of mistake needs a row in a table and no new test.
class CompilerErrors : public testing::TestWithParam<ErrorCase> {};

// Compiles a faulty source in memory, with no file read or written by the test, and checks both
// halves of the result. The message is compared as a whole, so a change to the wording, the line
// or the column in the compiler has to be matched in the tables. A source that compiles after all
// gives an empty error and fails here too.
TEST_P(CompilerErrors, StopAtTheFirstMistakeWithItsPosition) {
  const CompileResult result = LevelCompiler::Compile(GetParam().source, GetParam().file);
  EXPECT_EQ(result.error, GetParam().error);
  // A refused source must leave no partial scene behind, so that a caller can't mistake the start
  // of a scene for a finished level.
  EXPECT_TRUE(result.scene.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CompilerErrors,
    testing::Values(
        ErrorCase{"unknown character on a node", "board\n  g-o\n  | |\n  a-3\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:4:5: unknown character '3' on the board: a node is 'o' or a letter, "
                  "and '.' "
                  "is no node"},
        ErrorCase{"unknown character on a gap", "board\n  g-o\n  | |\n  a=o\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:4:4: unknown character '=' between two nodes: use '-' for a link, "
                  "'#' for an "
                  "obstacle, or a space"},
        ErrorCase{"a tab on the board", "board\n  g-o\n  | |\n\ta-o\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:4:1: a tab on the board: lay the plan out with spaces"},
        ErrorCase{"neighbours drawn unlinked", "board\n  g o\n  | |\n  a-o\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:2:4: the nodes on either side are neighbours, so the board links "
                  "them: draw "
                  "the link or put an obstacle '#' between them"},
        ErrorCase{"a link to no node", "board\n  g-o-\n  | |\n  a-o\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:2:6: a link needs a node on both sides"},
        ErrorCase{"a piece off the board", std::string(kBoard) + "agent 2,0 up\ngoal g\n",
                  "data/levels/1_9.level:6:7: (2,0) is off the board, which is 2 nodes wide and 2 deep"},
        ErrorCase{"a piece on a label the board lacks", std::string(kBoard) + "agent a up\ngoal q\n",
                  "data/levels/1_9.level:7:6: no node is labelled 'q' on the board"},
        ErrorCase{
            "an enemy type that does not exist",
            std::string(kBoard) + "agent a up\ngoal g\nenemy 1,0 Sentry up\n",
            "data/levels/1_9.level:8:11: 'Sentry' is no enemy type: use one of Stationary, Patrol, Spinner, "
            "LeftPatrol, RightPatrol, NewSpinner, NewSpinner360, Interceptor"},
        ErrorCase{"a field of another enemy type",
                  std::string(kBoard) + "agent a up\ngoal g\nenemy 1,0 Stationary up front=g\n",
                  "data/levels/1_9.level:8:25: 'front' is a field of NewSpinner and NewSpinner360 only"},
        ErrorCase{"a door between non-neighbours",
                  std::string(kBoard) + "agent a up\ngoal g\nkey 1,1 1\ndoor a 1,1 1\n",
                  "data/levels/1_9.level:9:8: a door stands between two neighbouring nodes, and (0,0) and "
                  "(1,1) are "
                  "not neighbours"},
        ErrorCase{"a camera's post on a node", std::string(kBoard) + "agent a up\ngoal g\ncamera 1,0 g\n",
                  "data/levels/1_9.level:8:8: a camera's post stands beside the nodes, and (1,0) is a node"},
        ErrorCase{"two agents", std::string(kBoard) + "agent a up\nagent 1,0 up\ngoal g\n",
                  "data/levels/1_9.level:7:1: a second agent: the level has one agent, at line 6"},
        ErrorCase{"no goal", std::string(kBoard) + "agent a up\n",
                  "data/levels/1_9.level:7:1: the level has no goal: add 'goal NODE'"},
        ErrorCase{"no agent", std::string(kBoard) + "goal g\n",
                  "data/levels/1_9.level:7:1: the level has no agent: add 'agent NODE FACING'"},
        ErrorCase{"a door with no key", std::string(kBoard) + "agent a up\ngoal g\ndoor a g 2\n",
                  "data/levels/1_9.level:8:1: door group 2 has no key"},
        ErrorCase{"a node nothing leads to", "board\n  g-o\n  | #\n  a#o\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:4:5: no link leads from the agent to this node"},
        ErrorCase{"an unknown entry", std::string(kBoard) + "agent a up\ngoal g\nguard 1,0\n",
                  "data/levels/1_9.level:8:1: unknown entry 'guard': an entry is agent, goal, enemy, "
                  "briefcase, key, door, lock, lockpick, timer, camera, sniper, rifle, targets, terminal, "
                  "area, task, hint, title, tutorial, view, viewpoint, topview, dialogue or level"},
        ErrorCase{"a tutorial with a word after it", std::string(kBoard) + "agent a up\ngoal g\ntutorial 2\n",
                  "data/levels/1_9.level:8:10: unexpected '2'"},
        ErrorCase{"a second tutorial", std::string(kBoard) + "agent a up\ngoal g\ntutorial\ntutorial\n",
                  "data/levels/1_9.level:9:1: a second tutorial"},
        ErrorCase{"a dialogue without its ghost", std::string(kBoard) + "agent a up\ngoal g\ndialogue 1 1\n",
                  "data/levels/1_9.level:8:14: a dialogue needs 'dialogue NPC LINE GHOST [hero=NAME]'"},
        ErrorCase{"a dialogue line with a leading zero",
                  std::string(kBoard) + "agent a up\ngoal g\ndialogue 1 01 Franky\n",
                  "data/levels/1_9.level:8:12: the line is a whole number without leading zeros"},
        ErrorCase{"a ghost's name opening a parameter",
                  std::string(kBoard) + "agent a up\ngoal g\ndialogue 1 1 {heroName}\n",
                  "data/levels/1_9.level:8:14: the ghost's name may hold no braces"},
        ErrorCase{"two dialogues",
                  std::string(kBoard) + "agent a up\ngoal g\ndialogue 1 1 Franky\ndialogue 2 1 Casper hero=Kim\n",
                  "data/levels/1_9.level:9:1: a second dialogue: a level has one, at line 8"},
        ErrorCase{"a lock on a node with no door to it",
                  std::string(kBoard) + "agent a up\ngoal g\nlockpick 1,1\nlock a 1,1\n",
                  "data/levels/1_9.level:9:8: a door stands between two neighbouring nodes, and (0,0) and "
                  "(1,1) are not neighbours"},
        ErrorCase{"a lock on a key door's link",
                  std::string(kBoard) + "agent a up\ngoal g\nkey 1,1 1\ndoor 1,0 1,1 1\nlock 1,0 1,1\n",
                  "data/levels/1_9.level:10:1: a second door on the same link, after the one at line 9"},
        ErrorCase{"a lock with no lockpick to pick it",
                  std::string(kBoard) + "agent a up\ngoal g\nlock 1,0 1,1\n",
                  "data/levels/1_9.level:8:1: nothing picks the lock: add a 'lockpick NODE' where the agent "
                  "takes lockpicks"},
        ErrorCase{"a rifle off the board", std::string(kBoard) + "agent a up\ngoal g\nrifle 2,0\n",
                  "data/levels/1_9.level:8:7: (2,0) is off the board, which is 2 nodes wide and 2 deep"},
        ErrorCase{"a rifle with no targets", std::string(kBoard) + "agent a up\ngoal g\nrifle 1,0\n",
                  "data/levels/1_9.level:9:1: the rifle has nothing to shoot at: add 'targets NODE ...'"},
        ErrorCase{"targets with no rifle", std::string(kBoard) + "agent a up\ngoal g\ntargets 1,1\n",
                  "data/levels/1_9.level:8:1: targets with no rifle to shoot them: add 'rifle NODE'"},
        ErrorCase{
            "a sniper's post far off the board",
            std::string(kBoard) + "agent a up\ngoal g\nsniper 4,0 left\n",
            "data/levels/1_9.level:8:8: a sniper's post stands on the board or just beyond its edge, and "
            "(4,0) is further out"},
        ErrorCase{"a sniper's post on a node", std::string(kBoard) + "agent a up\ngoal g\nsniper 1,0 up\n",
                  "data/levels/1_9.level:8:8: a sniper's post stands beside the nodes, and (1,0) is a node"},
        ErrorCase{
            "a sniper facing away from the board",
            std::string(kBoard) + "agent a up\ngoal g\nsniper -1,0 left\n",
            "data/levels/1_9.level:8:13: a sniper's line starts at the node beside its post, and no node "
            "stands at (-2,0)"},
        ErrorCase{"the goal on a sniper's line of fire",
                  std::string(kBoard) + "agent a up\ngoal g\nsniper 2,1 left\n",
                  "data/levels/1_9.level:8:1: the goal stands on this sniper's line of fire, where reaching it "
                  "would both win and lose the level: move the goal or the sniper"},
        ErrorCase{"the goal on a sniper's line behind a closed door",
                  std::string(kBoard) + "agent a up\ngoal g\nkey 1,0 1\ndoor g 1,1 1\nsniper 2,1 left\n",
                  "data/levels/1_9.level:10:1: the goal stands on this sniper's line of fire, where reaching it "
                  "would both win and lose the level: move the goal or the sniper"},
        ErrorCase{"two pieces on one node",
                  std::string(kBoard) + "agent a up\ngoal g\nenemy a Stationary up\n",
                  "data/levels/1_9.level:8:1: the enemy stands on the node of the agent"},
        ErrorCase{"a level key that is not the file's",
                  "level 1_8\n" + std::string(kBoard) + "agent a up\ngoal g\n",
                  "data/levels/1_9.level:1:7: the level key '1_8' is not the file's name '1_9'"}),
    CaseName);

// A plan of `columns` nodes by `rows`, all linked, the agent and goal in two corners.
std::string FullBoard(int columns, int rows) {
  // The plan has no labels, so the entries added to it must name nodes by coordinates, as in
  // "agent 0,0 up". It is also written without the usual two-space indent, which makes columns
  // easy to work out: node n, counted from 0, is at column 2n + 1. For a width of 257 the last
  // node is at column 513, and the expected error at 512 points to the link that leads to it.
  std::string source = "board\n";
  for (int row = 0; row < rows; ++row) {
    // Nodes take the even positions and the gaps between them the odd ones, so a row of n nodes is
    // 2n - 1 characters: 3 for two nodes, 513 for 257. `columns` must be at least 1, since for 0
    // the length would be -1, which turns into a huge unsigned size.
    std::string links(2 * columns - 1, ' ');
    std::string nodes(2 * columns - 1, '-');
    // The comma joins two assignments into one loop body: each column gets a vertical link in one
    // string and a node at the same position in the other, so the links line up with the nodes
    // they join.
    for (int column = 0; column < columns; ++column) links[2 * column] = '|', nodes[2 * column] = 'o';
    if (row > 0) source += links + "\n";
    source += nodes + "\n";
  }
  return source + "end\n";
}

// Numbers that are no finite number, text from other editors and other alphabets, and boards
// past the largest size: each refused where it stands, the message quoting whole characters.
INSTANTIATE_TEST_SUITE_P(
    Text, CompilerErrors,
    testing::Values(
        ErrorCase{"a tilt that is no number", std::string(kBoard) + "agent a up\ngoal g\nview tilt=nan\n",
                  "data/levels/1_9.level:8:11: 'nan' is no number: the tilt is a finite number of degrees"},
        ErrorCase{"a zoom that is no number",
                  std::string(kBoard) + "agent a up\ngoal g\nview tilt=40 zoom=-nan\n",
                  "data/levels/1_9.level:8:19: '-nan' is no number: the zoom is a finite number"},
        ErrorCase{"an infinite zoom", std::string(kBoard) + "agent a up\ngoal g\nview zoom=inf\n",
                  "data/levels/1_9.level:8:11: 'inf' is no number: the zoom is a finite number"},
        ErrorCase{"a tilt too big for a number", std::string(kBoard) + "agent a up\ngoal g\nview tilt=1e99\n",
                  "data/levels/1_9.level:8:11: '1e99' is no number: the tilt is a finite number of degrees"},
        ErrorCase{"a title with more than a key", std::string(kBoard) + "agent a up\ngoal g\ntitle The Walk\n",
                  "data/levels/1_9.level:8:11: unexpected 'Walk'"},
        ErrorCase{"a margin that is no number", std::string(kBoard) + "agent a up\ngoal g\ntask 2 moves margin two\n",
                  "data/levels/1_9.level:8:21: 'two' is no margin: use a whole number"},
        ErrorCase{"a margin left without the solver", std::string(kBoard) + "agent a up\ngoal g\ntask 2 moves margin 2\n",
                  "data/levels/1_9.level:8:1: a move budget given as a margin needs the solver to fill it"},
        ErrorCase{"a tilt out of its range", std::string(kBoard) + "agent a up\ngoal g\nview tilt=91\n",
                  "data/levels/1_9.level:8:11: the tilt is from 20 to 90 degrees"},
        ErrorCase{"a byte-order mark before the board",
                  kByteOrderMark + "board\n  g-o\n  | |\n  a-3\nend\nagent a up\ngoal g\n",
                  "data/levels/1_9.level:4:5: unknown character '3' on the board: a node is 'o' or a letter, "
                  "and '.' is no node"},
        ErrorCase{"a byte-order mark before an entry", kByteOrderMark + "goal g\n" + kBoard,
                  "data/levels/1_9.level:1:1: the board comes first: start with a line 'board'"},
        ErrorCase{"lines ended by a lone carriage return",
                  "board\r  g-o\r  | |\r  a-o\rend\ragent a up\rgoal g\rview tilt=nan\r",
                  "data/levels/1_9.level:8:11: 'nan' is no number: the tilt is a finite number of degrees"},
        ErrorCase{
            "lines ended every way at once",
            "board\r\n  g-o\n  | |\r  a-o\r\n\r\nend\ragent a up\ngoal g\r\nguard 1,0\r",
            "data/levels/1_9.level:9:1: unknown entry 'guard': an entry is agent, goal, enemy, briefcase, "
            "key, door, lock, lockpick, timer, camera, sniper, rifle, targets, terminal, area, task, hint, "
            "title, tutorial, view, viewpoint, topview, dialogue or level"},
        ErrorCase{"a letter of another alphabet on the board", "board\n  g-o\n  | |\n  a-\xC3\xA9\nend\n",
                  "data/levels/1_9.level:4:5: unknown character '\xC3\xA9' on the board: a node is 'o' or a "
                  "letter, and '.' is no node"},
        ErrorCase{
            "a three-byte character on a gap", "board\n  g-o\n  | |\n  a\xE2\x80\x94o\nend\n",
            "data/levels/1_9.level:4:4: unknown character '\xE2\x80\x94' between two nodes: use '-' for "
            "a link, '#' for an obstacle, or a space"},
        ErrorCase{"a byte that is no UTF-8 on the board", "board\n  g-o\n  | |\n  a-\xFF\nend\n",
                  "data/levels/1_9.level:4:5: unknown character '\\xFF' on the board: a node is 'o' or a "
                  "letter, and '.' is no node"},
        ErrorCase{
            "a control character in an entry",
            std::string(kBoard) + "agent a up\ngoal g\nenemy 1,0 Sen\x1Btry up\n",
            "data/levels/1_9.level:8:11: 'Sen\\x1Btry' is no enemy type: use one of Stationary, Patrol, "
            "Spinner, LeftPatrol, RightPatrol, NewSpinner, NewSpinner360, Interceptor"},
        ErrorCase{
            "an escape sequence and a surrogate quoted byte by byte",
            std::string(kBoard) + "agent a up\ngoal g\nenemy 1,0 \xC2\x9B"
                                  "2J\xED\xA0\x80 up\n",
            "data/levels/1_9.level:8:11: '\\xC2\\x9B2J\\xED\\xA0\\x80' is no enemy type: use one of "
            "Stationary, Patrol, Spinner, LeftPatrol, RightPatrol, NewSpinner, NewSpinner360, Interceptor"},
        ErrorCase{"a column counted in characters", "level \xC3\xA9t\xC3\xA9 x\n",
                  "data/levels/\xC3\xA9t\xC3\xA9.level:1:11: unexpected 'x'",
                  "data/levels/\xC3\xA9t\xC3\xA9.level"},
        ErrorCase{"a board wider than the largest", FullBoard(257, 2) + "agent 0,0 up\ngoal 1,1\n",
                  "data/levels/1_9.level:2:512: the board is more than 256 nodes wide: a board has at most "
                  "256 nodes in a row"},
        ErrorCase{"a board deeper than the largest", FullBoard(2, 257) + "agent 0,0 up\ngoal 1,1\n",
                  "data/levels/1_9.level:513:1: the board is more than 256 nodes deep: a board has at most "
                  "256 rows of nodes"}),
    CaseName);

// Returns the first object of that name, or null when there is none. The pointer leads into
// `scene` itself, so the scene has to outlive it and stay unchanged while it is used; a temporary
// passed here would leave it dangling.
const nlohmann::json* FindObject(const nlohmann::json& scene, const std::string& name) {
  for (const nlohmann::json& object : scene["objects"]) {
    // An object without a name is read as having an empty one, so it is passed over instead of
    // making the search throw.
    if (object.value("name", "") == name) return &object;
  }
  return nullptr;
}

// A crate, a walker, a door and its key, placed where the plan shows them.
TEST(LevelCompiler, PlacesEveryPieceOnItsGridPoint) {
  // Nodes lie two units apart, column along x and row along z, with row 0 on the plan's last line.
  // The goal at column 0, row 1 is therefore Node_0_1 at (0, 0, 2), and `w` at column 1, row 0 is
  // at (2, 0, 0). Pieces that sit on a link go halfway between its two nodes. Moving a character
  // in this plan changes the positions expected below.
  const std::string source =
      "board\n"
      "  g-o-k\n"
      "  | # |\n"
      "  a-w-o\n"
      "end\n"
      "agent a right\n"
      "goal g\n"
      "enemy w Patrol left sees=back\n"
      "key k 1\n"
      "door g 1,1 1\n";
  // The file name comes without a folder here, unlike in the error tables, and must be accepted
  // all the same.
  const CompileResult result = LevelCompiler::Compile(source, "2_4.level");
  // Has to be an assertion that ends the test: a failed compile leaves the scene empty, and
  // parsing empty text would throw and hide the compiler's message.
  ASSERT_EQ(result.error, "");
  const nlohmann::json scene = nlohmann::json::parse(result.scene);

  const nlohmann::json* goal = FindObject(scene, "Node_0_1");
  ASSERT_NE(goal, nullptr);
  // JSON numbers are compared by value, so the check holds whether the compiler writes 2 or 2.0.
  EXPECT_EQ(goal->at("position"), nlohmann::json::parse("[0, 0, 2]"));
  EXPECT_EQ(goal->at("overrides")[0]["field"], "isLevelGoal");

  const nlohmann::json* crate = FindObject(scene, "Crate1");
  ASSERT_NE(crate, nullptr);
  // The '#' stands between (1,0) and (1,1), which are at z 0 and z 2 with x 2 for both, so the
  // crate goes to the middle, (2, 0, 1).
  EXPECT_EQ(crate->at("position"), nlohmann::json::parse("[2, 0, 1]"));
  EXPECT_EQ(crate->at("rotation"), nlohmann::json::parse("[0, 90, 0]"));

  const nlohmann::json* agent = FindObject(scene, "Agent");
  ASSERT_NE(agent, nullptr);
  // Facing right is a turn of 90 degrees about the vertical axis. The walker below faces left and
  // is expected at 270, the same direction as -90 but written as a positive angle.
  EXPECT_EQ(agent->at("rotation"), nlohmann::json::parse("[0, 90, 0]"));

  const nlohmann::json* walker = FindObject(scene, "Enemy1");
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->at("position"), nlohmann::json::parse("[2, 0, 0]"));
  EXPECT_EQ(walker->at("rotation"), nlohmann::json::parse("[0, 270, 0]"));
  // Overrides are looked up by index, so their order in the scene is checked along with their
  // content: the enemy's type comes first and the field after it second.
  EXPECT_EQ(walker->at("overrides")[0]["value"], "Patrol");
  EXPECT_EQ(walker->at("overrides")[1]["field"], "isTwoNodes");

  const nlohmann::json* door = FindObject(scene, "Door1");
  ASSERT_NE(door, nullptr);
  // The door joins `g` at (0,1) to (1,1), which are x 0 and x 2 on the row at z 2, so it stands at
  // x 1.
  EXPECT_EQ(door->at("position"), nlohmann::json::parse("[1, 0, 2]"));
  const nlohmann::json& restricted = door->at("overrides")[1]["value"];
  // The size is asserted before an element is read, because indexing a constant JSON array past
  // its end is undefined. The two entries are the nodes on either side of the door, and the goal's
  // node, named first in the 'door' line, comes first.
  ASSERT_EQ(restricted.size(), 2u);
  EXPECT_EQ(restricted[0]["object"], goal->at("id"));

  // The level camera looks down the plan from the near side, centred across the board: it stands
  // on the rig's pivot, which stands over the board's centre.
  const nlohmann::json* camera = FindObject(scene, "LevelCamera");
  // The camera is a child of the pivot, so its position below is an offset from the pivot and not
  // a place in the world. The three columns lie at x 0, 2 and 4, which puts the pivot at 2 and
  // leaves the camera's own x at 0.
  const nlohmann::json* pivot = FindObject(scene, "CameraPivot");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(camera->at("tag"), "MainCamera");
  EXPECT_EQ(camera->at("parent"), pivot->at("id"));
  // The source has no 'view' line, so 52 degrees is the tilt a level gets when it sets none.
  EXPECT_EQ(camera->at("rotation"), nlohmann::json::parse("[52, 0, 0]"));
  EXPECT_EQ(pivot->at("position")[0], 2);
  EXPECT_EQ(camera->at("position")[0], 0);
  // Only the signs are checked, so the camera's distance can change without breaking the test: it
  // must be above the pivot and on the near side of it, which is negative z because the rows run
  // away from the viewer as z grows.
  EXPECT_GT(camera->at("position")[1], 0);
  EXPECT_LT(camera->at("position")[2], 0);

  const nlohmann::json* board = FindObject(scene, "Board");
  ASSERT_NE(board, nullptr);
  const nlohmann::json& fields = board->at("components")[0]["fields"];
  // Both the key and the door were given group 1 in the source, so the board must list the door
  // under that group and point to the node where the key lies, `k` at column 2, row 1. References
  // are made by object id, which is why ids are compared here and not names.
  EXPECT_EQ(fields["doorsKeyOne"][0]["object"], door->at("id"));
  EXPECT_EQ(fields["nodeKeyDoorOne"]["object"], FindObject(scene, "Node_2_1")->at("id"));
}

// Every reference in a scene, at any depth of its fields and overrides.
void CollectReferences(const nlohmann::json& value, std::vector<int>& out) {
  // A reference is an object with a whole number under "object". Matches are added to `out` in the
  // order they are met, repeats included, and whatever `out` already held is kept. Plain values
  // such as numbers and strings end the recursion.
  if (value.is_object()) {
    const auto object = value.find("object");
    // The type is checked before the value is read, so a member that happens to be called "object"
    // but holds text or a nested object is not taken for an id.
    if (object != value.end() && object->is_number_integer()) out.push_back(object->get<int>());
    // The search goes on inside a reference as well, since its other members could hold further
    // ones. Iterating over a JSON object this way yields its values without their keys.
    for (const auto& member : value) CollectReferences(member, out);
  } else if (value.is_array()) {
    for (const auto& item : value) CollectReferences(item, out);
  }
}

// Boards small and far past a thousand nodes: each object an id of its own, and every reference
// naming one of them. A small level keeps the ids it always had.
TEST(LevelCompiler, GivesEveryObjectItsOwnIdAtAnySize) {
  // The sizes are 6, 1200 and 65536 nodes. The middle one matters because of where ids start, 100
  // for nodes and 1000 for crates: 1200 nodes counted up one by one from 100 would reach 1299 and
  // run into the crates. The last is the largest board the compiler accepts, as 257 nodes either
  // way is an error.
  for (const auto& [columns, rows] : {std::pair{3, 2}, std::pair{40, 30}, std::pair{256, 256}}) {
    const CompileResult result =
        LevelCompiler::Compile(levelctest::GridLevelSource(columns, rows), "9_9.level");
    ASSERT_EQ(result.error, "") << columns << "x" << rows;
    const nlohmann::json scene = nlohmann::json::parse(result.scene);
    std::set<int> ids;
    for (const nlohmann::json& object : scene["objects"]) {
      // insert reports false for an id already in the set. The check doesn't end the test, so one
      // run names each object that repeats an id.
      EXPECT_TRUE(ids.insert(object["id"].get<int>()).second)
          << "id " << object["id"] << " at " << columns << "x" << rows;
    }
    // Guards against a scene that passes only because it is nearly empty. It is a lower bound
    // since crates, guards and other objects have ids besides the nodes.
    EXPECT_GE(ids.size(), static_cast<size_t>(columns * rows));
    std::vector<int> references;
    CollectReferences(scene["objects"], references);
    // Run after all ids are gathered, because an object may refer to one that comes later in the
    // scene.
    for (const int reference : references) EXPECT_TRUE(ids.count(reference)) << "no object " << reference;
  }
  // In a 3 by 2 grid the crate rule, index % 7 == 3, matches just one link: index 3 is column 0 of
  // the far row. So there is exactly one crate, and no guard, as the first of those would stand on
  // node 50.
  const nlohmann::json small =
      nlohmann::json::parse(LevelCompiler::Compile(levelctest::GridLevelSource(3, 2), "9_9.level").scene);
  // Node_0_1 is the far left node: the plan is read from its top line, so numbering starts in the
  // far row and not at (0,0).
  EXPECT_EQ(FindObject(small, "Node_0_1")->at("id"), 100);  // the plan's first node
  EXPECT_EQ(FindObject(small, "Crate1")->at("id"), 1000);
}

// The level camera's viewpoint entries: the area, the options and the frame's nodes.
INSTANTIATE_TEST_SUITE_P(
    Viewpoints, CompilerErrors,
    testing::Values(
        ErrorCase{"a viewpoint without its area", std::string(kBoard) + "agent a up\ngoal g\nviewpoint\n",
                  "data/levels/1_9.level:8:11: 'viewpoint' needs its area, a number from 1 to 5"},
        ErrorCase{"a viewpoint of area 6", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 6\n",
                  "data/levels/1_9.level:8:11: '6' is no area: a viewpoint's area is a number from 1 to 5"},
        ErrorCase{"a viewpoint of area 0", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 0 tilt=40\n",
                  "data/levels/1_9.level:8:11: '0' is no area: a viewpoint's area is a number from 1 to 5"},
        ErrorCase{"a second viewpoint for one area",
                  std::string(kBoard) + "agent a up\ngoal g\nviewpoint 2\nviewpoint 1\nviewpoint 2 tilt=60\n",
                  "data/levels/1_9.level:10:1: a second entry for area 2's viewpoint: the first is at line 8"},
        ErrorCase{"a second top view", std::string(kBoard) + "agent a up\ngoal g\ntopview\ntopview turn=90\n",
                  "data/levels/1_9.level:9:1: a second entry for the top view: the first is at line 8"},
        ErrorCase{"an unknown viewpoint option", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 1 zoom=2\n",
                  "data/levels/1_9.level:8:13: a viewpoint is set by tilt=DEGREES, turn=DEGREES and frame=NODE:NODE"},
        ErrorCase{"a tilt on the top view", std::string(kBoard) + "agent a up\ngoal g\ntopview tilt=60\n",
                  "data/levels/1_9.level:8:9: the top view looks straight down: it is set by turn=DEGREES and "
                  "frame=NODE:NODE"},
        ErrorCase{"a viewpoint tilt too steep", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 1 tilt=95\n",
                  "data/levels/1_9.level:8:18: the tilt is from 20 to 90 degrees"},
        ErrorCase{"a turn that is no number", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 3 turn=inf\n",
                  "data/levels/1_9.level:8:18: 'inf' is no number: the turn is a finite number of degrees"},
        ErrorCase{"a frame with one node", std::string(kBoard) + "agent a up\ngoal g\ntopview frame=a\n",
                  "data/levels/1_9.level:8:15: a frame is two corner nodes, NODE:NODE"},
        ErrorCase{"a frame with an empty corner", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 1 frame=a:\n",
                  "data/levels/1_9.level:8:19: a frame is two corner nodes, NODE:NODE"},
        ErrorCase{"a frame corner off the board",
                  std::string(kBoard) + "agent a up\ngoal g\nviewpoint 1 frame=a:5,5\n",
                  "data/levels/1_9.level:8:21: (5,5) is off the board, which is 2 nodes wide and 2 deep"},
        ErrorCase{"a frame corner with no label", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 1 frame=x:a\n",
                  "data/levels/1_9.level:8:19: no node is labelled 'x' on the board"},
        ErrorCase{"a frame of a single node", std::string(kBoard) + "agent a up\ngoal g\nviewpoint 4 frame=a:0,0\n",
                  "data/levels/1_9.level:8:1: area 4's viewpoint frames a single node: name two different corner "
                  "nodes"}),
    CaseName);

// Sets options on area 2 and the top view and leaves the other four areas alone, so that one
// compile shows both that an entry's values reach its own view and that they don't leak into the
// others.
TEST(LevelCompiler, ViewpointEntriesReachTheRigAndTheRestFrameTheWholeBoard) {
  // The options are chosen to need work from the compiler: one turn is negative, the other is more
  // than a full circle, and neither frame names its corners in the order lowest first.
  const std::string source = std::string(kBoard) +
                             "agent a up\ngoal g\nview tilt=60\nviewpoint 2 tilt=35 turn=-90 frame=1,1:a\n"
                             "topview turn=450 frame=g:1,0\n";
  const CompileResult result = LevelCompiler::Compile(source, "data/levels/1_9.level");
  ASSERT_EQ(result.error, "");
  const nlohmann::json scene = nlohmann::json::parse(result.scene);
  // Gives a copy of the view's fields, or a null JSON value when the scene lacks the view, so a
  // missing object is never reached through a null pointer.
  const auto fieldsOf = [&scene](const char* name) {
    const nlohmann::json* view = FindObject(scene, name);
    return view != nullptr ? view->at("components")[0]["fields"] : nlohmann::json();
  };
  const nlohmann::json second = fieldsOf("AreaView2");
  EXPECT_EQ(second["tilt"], 35);
  // Turns are brought into a single circle: -90 + 360 is 270 here, and for the top view 450 - 360
  // is 90.
  EXPECT_EQ(second["turn"], 270);
  EXPECT_EQ(second["wholeBoard"], false);
  // The frame was written as 1,1:a, far corner first, and comes out sorted and in world units: `a`
  // is (0,0) and stays at 0, while (1,1) becomes (2, 2) at two units a node.
  EXPECT_EQ(second["frameMin"], nlohmann::json::parse("[0, 0]"));
  EXPECT_EQ(second["frameMax"], nlohmann::json::parse("[2, 2]"));
  const nlohmann::json top = fieldsOf("TopView");
  // Straight down is fixed for the top view, whatever the level's 'view' line says; a tilt on a
  // 'topview' line is refused as an error.
  EXPECT_EQ(top["tilt"], 90);
  EXPECT_EQ(top["turn"], 90);
  // The corners `g` at (0,1) and (1,0) lie on the other diagonal, so neither is the lowest or
  // highest by itself. The smaller and larger value must be taken for each axis separately, which
  // gives (0, 0) and (2, 2) again.
  EXPECT_EQ(top["frameMin"], nlohmann::json::parse("[0, 0]"));
  EXPECT_EQ(top["frameMax"], nlohmann::json::parse("[2, 2]"));
  // Area 2 is left out because its own tilt of 35 takes the place of the 60 from the 'view' line,
  // which these four fall back on.
  for (const char* name : {"AreaView1", "AreaView3", "AreaView4", "AreaView5"}) {
    const nlohmann::json fields = fieldsOf(name);
    EXPECT_EQ(fields["tilt"], 60) << name << ": the level's tilt";
    // The compiler leaves the field out here instead of writing true, so its presence is tested
    // and not its value; reading an absent key from a constant JSON object would be undefined.
    EXPECT_FALSE(fields.contains("wholeBoard")) << name << ": the whole board by default";
  }
}

}  // namespace
