// The terminal and area entries of a level source: each mistake stops the compiler with the file,
// line, column and one sentence; a good entry becomes the terminal's model and panel sized to its
// settings, and tagged boxes whose lower corners lie on the node grid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelCompiler.h"

namespace {

using levelc::CompileResult;
using levelc::LevelCompiler;

// Three columns, two rows, no node at (1, 0): the camera's post stands there.
constexpr const char* kLevel =
    "board\n"
    "  g-o-o\n"
    "  |   |\n"
    "  a   o\n"
    "end\n"
    "agent a up\n"
    "goal g\n";
constexpr const char* kCamera = "camera 1,0 2,0\n";

struct EntryCase {
  const char* entries;  // after the board, the agent and the goal
  const char* error;    // after "data/levels/1_9.level:"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. Without it a failing case would be shown as raw bytes instead of its entries.
void PrintTo(const EntryCase& entryCase, std::ostream* out) { *out << entryCase.entries; }

class AidsEntryErrors : public testing::TestWithParam<EntryCase> {};

// Compares the whole message, so a change of wording or position fails too, and checks that a
// refused source leaves no partial scene behind. Compile gets the source as text; the path serves
// here as the start of the message.
TEST_P(AidsEntryErrors, StopTheCompilerWhereTheyAreWritten) {
  const CompileResult result = LevelCompiler::Compile(std::string(kLevel) + GetParam().entries, "data/levels/1_9.level");
  EXPECT_EQ(result.error, std::string("data/levels/1_9.level:") + GetParam().error);
  EXPECT_TRUE(result.scene.empty());
}

// A fault in one word is reported at that word, a fault of the entry as a whole at column 1. In
// "terminal 2,0 time=2" the setting starts at column 14 and its value at 19, so the bad time is at
// 9:19, while an unknown setting is at 9:14. The nan case matters because NaN fails every ordered
// comparison, so a test for too small or too large alone would let it pass. A clash between two
// entries is reported at the later one and names the line of the earlier.
INSTANTIATE_TEST_SUITE_P(
    Entries, AidsEntryErrors,
    testing::Values(
        EntryCase{"terminal\n", "8:10: 'terminal' needs its node"},
        EntryCase{"terminal 2,0\n", "8:1: the terminal breaks the security cameras, and the level has none: "
                                    "add a 'camera' entry"},
        EntryCase{"camera 1,0 2,0\nterminal g\n", "9:1: the terminal stands on the goal"},
        EntryCase{"camera 1,0 2,0\nterminal a\n", "9:1: the terminal stands on the node of the agent"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0\nterminal 2,1\n",
                  "10:1: a second terminal: the level has one at most, at line 9"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 time=2\n",
                  "9:19: the terminal's time is a number of seconds from 5 to 300"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 time=nan\n",
                  "9:19: the terminal's time is a number of seconds from 5 to 300"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 speed=3\n",
                  "9:14: the terminal is set by time=SECONDS, targets=N and keys=N"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 targets=x\n", "9:22: the number of targets is a whole number"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 targets=0\n", "9:1: the terminal shows 1 to 6 targets, not 0"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 targets=7 keys=9\n",
                  "9:1: the terminal shows 1 to 6 targets, not 7"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 targets=3 keys=2\n",
                  "9:1: the keypad needs a key for each of the 3 targets, and has 2"},
        EntryCase{"camera 1,0 2,0\nterminal 2,0 keys=12\n",
                  "9:1: the keypad has at most 11 keys: its extra numbers are drawn without repeats from 1 to 11"},
        EntryCase{"area 0 a g\n", "8:6: an area's number is from 1 to 5, as its viewpoint's"},
        EntryCase{"area 1 a\n", "8:10: 'area' needs its viewpoint and two opposite corners"},
        EntryCase{"area 1 a 9,9\n", "8:10: (9,9) is off the board, which is 3 nodes wide and 2 deep"},
        EntryCase{"area 1 a g flip\n", "8:12: after an area's corners only 'invert' may follow"},
        EntryCase{"area 1 a g invert twice\n", "8:19: an area ends with its corners and 'invert'"},
        EntryCase{"area 1 1,0 1,0\n", "8:1: the area's box holds no node"},
        EntryCase{"area 1 a a invert\narea 1 g g\n",
                  "9:1: area 1 is inverted at line 8: every box of one area inverts the controls alike"}));

// Returns a copy of the first object with that name; objects without a name are passed over. A
// miss is recorded with ADD_FAILURE because the fatal ASSERT macros work only in functions
// returning void.
nlohmann::json ObjectNamed(const nlohmann::json& scene, const std::string& name) {
  for (const nlohmann::json& object : scene["objects"]) {
    if (object.value("name", "") == name) return object;
  }
  ADD_FAILURE() << "no object " << name;
  return {};
}

TEST(AidsEntries, BecomeTheTerminalsPanelAndTaggedBoxesOnTheGrid) {
  const CompileResult result = LevelCompiler::Compile(
      std::string(kLevel) + kCamera + "terminal 2,0 time=12.5 targets=2 keys=5\narea 1 a 2,0\narea 4 g 2,1 invert\n",
      "data/levels/1_9.level");
  // Fatal, because a refused source leaves no scene and parsing would then throw.
  ASSERT_EQ(result.error, "");
  const nlohmann::json scene = nlohmann::json::parse(result.scene);

  const nlohmann::json panel = ObjectNamed(scene, "TerminalPanel");
  EXPECT_EQ(panel["instance"], "TerminalPanel");
  int hidden = 0;
  nlohmann::json fields = nlohmann::json::object();
  // Overrides come in two shapes: one names a property, such as active, the other a field. The
  // fields are gathered by name so that the checks below do not depend on their order.
  for (const nlohmann::json& entry : panel["overrides"]) {
    if (entry.contains("property") && entry["property"] == "active") ++hidden;
    if (entry.contains("field")) fields[entry["field"].get<std::string>()] = entry["value"];
  }
  EXPECT_EQ(fields["timer"], 12.5);
  // One zero for each of the two targets.
  EXPECT_EQ(fields["mainNumbers"], nlohmann::json::array({0, 0}));
  EXPECT_EQ(fields["selectableNumbers"].size(), 5u);
  EXPECT_EQ(fields["selectableButtons"].size(), 5u);
  EXPECT_EQ(fields["randomButtons"].size(), 2u);
  // The template carries the most a source may ask for, 6 targets and 11 keys. With 2 and 5 in
  // use, 4 targets and 6 keys are left over, so 10 are hidden.
  EXPECT_EQ(hidden, (6 - 2) + (11 - 5)) << "the template's spare targets and keys are hidden";
  // Nodes lie two units apart, so column 2 of row 0 is at x 4, z 0.
  EXPECT_EQ(ObjectNamed(scene, "Terminal")["position"], nlohmann::json::array({4, 0, 0}));
  const nlohmann::json board = ObjectNamed(scene, "Board")["components"][0]["fields"];
  EXPECT_EQ(board["terminalEnabled"], true);
  // References are compared with the id of the object found by name, so the numbering of the scene
  // may change without breaking the test.
  EXPECT_EQ(board["myTerminalPrefab"]["object"], panel["id"]);
  EXPECT_TRUE(board.contains("myQTECamera")) << "the minigame camera shows the panel";

  // The bottom row from (0, 0) to (2, 0): a flat box from x 0 to 4 on the floor.
  const nlohmann::json first = ObjectNamed(scene, "Area1");
  EXPECT_EQ(first["tag"], "AreaOne");
  // The position is the box's centre: x is halfway between 0 and 4, and a height of 1 centred on
  // 0.5 rests on y 0. Both corners lie in row 0, so the depth is 0.
  EXPECT_EQ(first["position"], nlohmann::json::array({2, 0.5, 0}));
  EXPECT_EQ(first["components"][0]["fields"]["size"], nlohmann::json::array({4, 1, 0}));
  // Objects are numbered by the order of the entries, but the tag follows the number in the
  // source: the second entry is area 4, hence Area2 with the tag AreaFour. Its corners, the goal
  // at (0, 1) and (2, 1), put the centre at x 2, z 2.
  const nlohmann::json second = ObjectNamed(scene, "Area2");
  EXPECT_EQ(second["tag"], "AreaFour");
  EXPECT_EQ(second["position"], nlohmann::json::array({2, 0.5, 2}));
  const nlohmann::json areas = ObjectNamed(scene, "AreasManager")["components"][0]["fields"];
  EXPECT_EQ(areas["controlsInvertFour"], true);
  // An area that is not inverted has no field at all, rather than one set to false.
  EXPECT_FALSE(areas.contains("controlsInvertOne"));
  EXPECT_EQ(areas["m_cameraOrbit"]["object"], ObjectNamed(scene, "CameraRig")["id"]);
}

}  // namespace
