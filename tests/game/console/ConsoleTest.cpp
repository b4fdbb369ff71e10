// The developer console on level 1_0 in the headless game: type lookup, fields read and set by
// name, one clear line for every bad name or value, scene names checked by the scene manager, the
// time scale, the log view's levels, the keys that open and type into it, and a scenario replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerMover.h"
#include "game/console/DeveloperConsole.h"
#include "game/progress/Tasks.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Checks the developer console by feeding it commands and keys and comparing what it writes to the
// log, or the state it changes, with exact expectations. The fixture puts preferences in memory,
// builds a session, hosts its world headless and loads 1_0 before a test body starts. Run hands a
// command straight to Enter and needs no frame, while Press goes through the input queue and so
// steps the host. The last test uses no fixture: it passes timed keys to RunSim and reads the
// output that comes back.
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    // Installed before the session is made, so nothing the session reads comes from a real store;
    // gtest builds the fixture anew for each test, so no stored value carries over.
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    const std::string data = simtest::SourcePath("data");
    session =
        std::make_unique<GameSession>(GameSessionDesc{data, LevelCatalog::SceneFolders(data).sceneFolders});
    host = std::make_unique<engine::HeadlessHost>(session->GetWorld());
    // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and cannot
    // be used in a constructor.
    EXPECT_TRUE(session->LoadLevel("1_0"));
    host->RunFrames(2);
    console = session->GetWorld().FindModule<DeveloperConsole>();
  }
  // The lines one command writes.
  Lines Run(const std::string& line) {
    // Empties the log so that what is read back belongs to this command alone; a test that needs
    // earlier lines must read them before calling Run.
    engine::Log::Clear();
    console->Enter(line);
    Lines lines = engine::Log::Texts();
    // Drops the console's echo of the command, "> type" for "type", from the local copy, so tests
    // compare answers only.
    if (!lines.empty() && lines.front() == "> " + line) lines.erase(lines.begin());
    return lines;
  }
  // Takes two frames: the key is down for the first and up for the second. Shift goes down before
  // the key and up after it, so it is held at the moment the key is typed.
  void Press(engine::Key key, bool shift = false) {
    engine::Input& input = session->GetWorld().Module<engine::Input>();
    if (shift) input.QueueKey(engine::Key::Shift, true);
    input.QueueKey(key, true);
    host->RunFrames(1);
    input.QueueKey(key, false);
    if (shift) input.QueueKey(engine::Key::Shift, false);
    host->RunFrames(1);
  }

  // Declared before the host because members are destroyed in reverse: the host goes first, while
  // the world it was given still exists.
  std::unique_ptr<GameSession> session;
  std::unique_ptr<engine::HeadlessHost> host;
  // Found in the session's world, not owned here; null when the world has no such module, which
  // the first test asserts against.
  DeveloperConsole* console = nullptr;
};

TEST_F(ConsoleTest, LooksTypesUpByNameAndNamesABadOneInOneLine) {
  ASSERT_NE(console, nullptr) << "the suite builds the developer features in";
  const Lines found = Run("type DialogNpc");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0],
            "console: type DialogNpc : Component; fields: npcId int, dialogId int, dialog object, dialogText "
            "component; operations: ShowDialog()");
  // A type without fields or operations says "none" for each instead of leaving the part out.
  // Comparing whole vectors also proves that nothing else was logged.
  EXPECT_EQ(Run("type DeveloperTest"),
            Lines{"console: type DeveloperTest : Component; fields: none; operations: none"});
  EXPECT_EQ(Run("type Boardd"), Lines{"console: no type named \"Boardd\""});
  EXPECT_EQ(Run("type"), Lines{"console: type NAME"});
  EXPECT_EQ(Run("fly away"), Lines{"console: no command \"fly\"; try help"});
}

// One command that must be refused and the single line it must answer with.
struct RefusedSet {
  const char* line;
  const char* answer;
};

TEST_F(ConsoleTest, SetsAndReadsTheSelectedObjectsFieldsByName) {
  // Has to come before any select, since the refusal depends on nothing being selected.
  EXPECT_EQ(Run("get Tasks.goalMovesCount"), Lines{"console: no object selected: select PATH first"});
  EXPECT_EQ(Run("select Nowhere/Tasks"), Lines{"console: no active object at \"Nowhere/Tasks\""});
  const Lines selected = Run("select Tasks");
  ASSERT_EQ(selected.size(), 1u);
  // rfind with position 0 is a starts-with test; the rest of the line is left unchecked.
  EXPECT_EQ(selected[0].rfind("console: selected Tasks (Tasks", 0), 0u) << selected[0];
  EXPECT_EQ(Run("set Tasks.goalMovesCount 12"), Lines{"console: Tasks.goalMovesCount = 12"});
  // Reads the component itself, so the set is proved by the field and not only by the console's
  // answer.
  EXPECT_EQ(session->GetWorld().FindComponent<Tasks>()->goalMovesCount, 12);
  EXPECT_EQ(Run("get Tasks.goalMovesCount"), Lines{"console: Tasks.goalMovesCount = 12"});
  // The value is everything after the field's name, inner spaces included.
  EXPECT_EQ(Run("set Tasks.prefix with spaces"), Lines{"console: Tasks.prefix = \"with spaces\""});

  // In order: unknown field, unknown type, a type the selected object lacks, no value, no type, an
  // empty type, an empty field.
  const std::vector<RefusedSet> refused = {
      {"set Tasks.goalMovesCont 3", "console: Tasks has no field \"goalMovesCont\""},
      {"set Taskz.goalMovesCount 3", "console: no type named \"Taskz\""},
      {"set Board.spacing 3", "console: Tasks has no Board"},
      {"set Tasks.goalMovesCount", "console: set TYPE.FIELD VALUE"},
      {"set goalMovesCount 3", "console: set TYPE.FIELD VALUE"},
      {"set .goalMovesCount 3", "console: set TYPE.FIELD VALUE"},
      {"get Tasks.", "console: get TYPE.FIELD"},
  };
  for (const RefusedSet& row : refused) EXPECT_EQ(Run(row.line), Lines{row.answer}) << row.line;
  // A value of the wrong kind, or a reference, leaves the field as it was, with the reason.
  const Lines wrongKind = Run("set Tasks.goalMovesCount \"twelve\"");
  ASSERT_EQ(wrongKind.size(), 1u);
  EXPECT_EQ(wrongKind[0].rfind("console: Tasks.goalMovesCount kept its value: ", 0), 0u) << wrongKind[0];
  EXPECT_EQ(
      Run("set Tasks.myBoard {\"object\": 1}"),
      Lines{"console: Tasks.myBoard kept its value: references are set by scene data, not by the console"});
  // Still the 12 set above, so none of the refused commands wrote its 3 or "twelve".
  EXPECT_EQ(session->GetWorld().FindComponent<Tasks>()->goalMovesCount, 12);
}

TEST_F(ConsoleTest, SceneNamesGoThroughTheSceneManagersChecks) {
  EXPECT_EQ(Run("load ../1_0"),
            Lines{"Cannot load scene \"../1_0\": a scene name holds no \"/\", \"\\\" or \"..\""});
  EXPECT_EQ(Run("load 9_9"), Lines{"Cannot load scene \"9_9\": no shipped scene has that name"});
  EXPECT_EQ(session->GetScenes().ActiveSceneName(), "1_0");
  // Only the last line is compared, as a load that succeeds may log others before it.
  EXPECT_EQ(Run("load 1_1").back(), "console: loaded 1_1");
  host->RunFrames(1);
  EXPECT_EQ(session->GetScenes().ActiveSceneName(), "1_1");
}

TEST_F(ConsoleTest, TheTimeScaleTakesAFiniteNumberUpToAHundred) {
  // The answer promises the next frame, so a frame is run before the scale is read.
  EXPECT_EQ(Run("timescale 0.5"), Lines{"console: time scale 0.5 from the next frame"});
  host->RunFrames(1);
  EXPECT_FLOAT_EQ(session->GetWorld().GetTime().TimeScale(), 0.5f);
  for (const char* bad :
       {"timescale -1", "timescale nan", "timescale inf", "timescale 1e9", "timescale fast", "timescale"}) {
    EXPECT_EQ(Run(bad), Lines{"console: timescale takes a number from 0 to 100"}) << bad;
  }
  // A frame passes first, so a bad value that had been accepted would have taken effect by now.
  host->RunFrames(1);
  EXPECT_FLOAT_EQ(session->GetWorld().GetTime().TimeScale(), 0.5f);
}

TEST_F(ConsoleTest, TheViewShowsTheLogByLevel) {
  engine::Log::Warning("a warning line");
  engine::Log::Info("an info line");
  // Run clears the log before the command, so the warning found below cannot come from
  // Log::Texts(): the view still has lines that Clear removed there.
  Run("log warning");
  Lines shown = console->ShownLines();
  ASSERT_FALSE(shown.empty());
  for (const std::string& line : shown) EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
  EXPECT_NE(std::find(shown.begin(), shown.end(), "warning: a warning line"), shown.end());
  Run("log info");
  shown = console->ShownLines();
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "warning: a warning line"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "an info line"), shown.end());
  EXPECT_EQ(Run("log loud"), Lines{"console: log all|info|warning"});
}

TEST_F(ConsoleTest, FOneOpensItTypingGoesToItAndNotToTheAgentAndFOneClosesIt) {
  auto directions = session->GetWorld().FindComponents<engine::KeyboardDirections>();
  ASSERT_FALSE(directions.empty());
  Press(engine::Key::F1);
  ASSERT_TRUE(console->IsOpen());
  EXPECT_FALSE(directions[0]->Enabled()) << "the arrow and WASD keys type while the console is open";
  EXPECT_TRUE(session->GetWorld().Module<engine::Input>().IsKeyboardCaptured()) << "the view keys type too";
  // Types "type "; Shift+D, E and X then make it "type Dex", and Backspace leaves "type De".
  for (engine::Key key : {engine::Key::T, engine::Key::Y, engine::Key::P, engine::Key::E, engine::Key::Space})
    Press(key);
  Press(engine::Key::D, true);
  Press(engine::Key::E);
  Press(engine::Key::X);
  Press(engine::Key::Backspace);
  EXPECT_EQ(console->Typed(), "type De");
  engine::Log::Clear();
  Press(engine::Key::Enter);
  EXPECT_EQ(console->Typed(), "");
  Lines answers;
  // Keeps the echo and the console's answers, so other lines logged in those frames do not matter.
  for (const std::string& line : engine::Log::Texts()) {
    if (line.rfind("> ", 0) == 0 || line.rfind("console: ", 0) == 0) answers.push_back(line);
  }
  EXPECT_EQ(answers, (Lines{"> type De", "console: no type named \"De\""}));
  // Up brings back the command just entered, though Enter emptied the line.
  Press(engine::Key::Up);
  EXPECT_EQ(console->Typed(), "type De");
  Press(engine::Key::F1);
  EXPECT_FALSE(console->IsOpen());
  EXPECT_TRUE(directions[0]->Enabled());
  // Esc closes it too, and only it: the pause window stays shut.
  Press(engine::Key::F1);
  Press(engine::Key::Escape);
  EXPECT_FALSE(console->IsOpen());
  engine::Object* pause = session->GetWorld().Find("PauseWindow");
  EXPECT_EQ(pause, nullptr) << "the HUD's pause window opened";
}

TEST_F(ConsoleTest, KeysThatShareAFrameAreTypedInTheOrderTheyWentDown) {
  Press(engine::Key::F1);
  engine::Input& input = session->GetWorld().Module<engine::Input>();
  // Each key goes down and up before any frame runs. Sorting them by letter would give "glo", so
  // "log" shows the queue's order was kept.
  for (engine::Key key : {engine::Key::L, engine::Key::O, engine::Key::G}) {
    input.QueueKey(key, true);
    input.QueueKey(key, false);
  }
  host->RunFrames(2);
  EXPECT_EQ(console->Typed(), "log");
}

TEST_F(ConsoleTest, AThirdFingerDownOpensIt) {
  engine::Input& input = session->GetWorld().Module<engine::Input>();
  input.QueueTouch(1, engine::TouchPhase::Began, {100, 100});
  input.QueueTouch(2, engine::TouchPhase::Began, {150, 100});
  host->RunFrames(1);
  EXPECT_FALSE(console->IsOpen());
  input.QueueTouch(3, engine::TouchPhase::Began, {200, 100});
  host->RunFrames(1);
  EXPECT_TRUE(console->IsOpen());
  // Fingers that stay down do not close it again.
  host->RunFrames(3);
  EXPECT_TRUE(console->IsOpen());
}

TEST_F(ConsoleTest, ReplaysAScenarioFileInTheRunningGame) {
  EXPECT_EQ(Run("replay /no/such/file.json").size(), 1u);
  testsupport::TempFolder folder("console");
  const std::string path = (folder.Path() / "win.json").string();
  std::ifstream win(simtest::SourcePath("data/levels/1_0.win.json"));
  // The unnamed stream closes at the end of this statement, so the copy is complete on disk before
  // the replay opens it.
  std::ofstream(path) << win.rdbuf();
  engine::Log::Clear();
  // Enter is called directly because the replay runs over later frames, and its lines must gather
  // in the log until they are read.
  console->Enter("replay " + path);
  // The script's own length, 36 s, and a frame.
  host->RunFrames(60 * 36 + 1);
  const Lines lines = engine::Log::Texts();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "END LEVEL"), lines.end());
  EXPECT_EQ(lines.back(), "console: replay of " + path + " done");
}

// A play recorded in the window (the runner's fixture): its raw key events go in at their frames, and
// the agent walks the three nodes it walked there.
TEST_F(ConsoleTest, ReplaysARecordedPlayByItsFrames) {
  const std::string path = simtest::SourcePath("tests/fixtures/sim/replays/desktop-1_0.json");
  engine::Log::Clear();
  console->Enter("replay " + path);
  host->RunFrames(600);
  const auto* mover = session->GetWorld().FindComponent<PlayerMover>();
  ASSERT_NE(mover, nullptr);
  ASSERT_NE(mover->CurrentNode(), nullptr);
  const engine::Vector3 at = mover->CurrentNode()->GetTransform().Position();
  EXPECT_EQ(at.x, 6.0f);
  EXPECT_EQ(at.z, 0.0f);
  const Lines lines = engine::Log::Texts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Right"), 3);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "console: replay of " + path + " done"), lines.end());
}

// The runner's keys that type `text`: a capital and its Shift in the same frame, one key a frame.
std::string TypingKeys(double& at, const std::string& text) {
  std::string keys;
  // Adds one " --key TIME:NAME" argument. The time is the caller's variable, so successive calls
  // type one command after another.
  const auto press = [&](const std::string& key) { keys += " --key " + std::to_string(at) + ":" + key; };
  for (const char c : text) {
    if (c == ' ') {
      press("Space");
    } else if (c == '.') {
      press("Period");
    } else if (c >= '0' && c <= '9') {
      press(std::string(1, c));
    } else if (c >= 'A' && c <= 'Z') {
      press("Shift");
      press(std::string(1, c));
    } else {
      // Turns a lower-case letter into its key name, 's' into "S". Any other character would land
      // here too, so the text may hold only letters, digits, spaces and dots.
      press(std::string(1, static_cast<char>(c - 'a' + 'A')));
    }
    at += 2.0 / 60;
  }
  press("Enter");
  // Moves past Enter, so the next command's first key does not share its time.
  at += 2.0 / 60;
  return keys;
}

TEST(ConsoleInTheRunner, AFieldSetByNameShowsInTheRunnersJson) {
  // The runner's level comes in after a second of its loading screen; the console opens before.
  double at = 2;
  std::string keys = " --key 0.5:F1";
  keys += TypingKeys(at, "select Tasks");
  keys += TypingKeys(at, "set Tasks.goalMovesCount 23");
  keys += TypingKeys(at, "set Tasks.goalMovesCont 1");
  // The three commands take 13, 28 and 26 steps of 2/60 s, Enter included, which moves the time
  // from 2 to about 4.23. The run lasts a second longer, about 5.23 s, so the last command is
  // answered before it ends.
  const simtest::SimRun run = simtest::RunSim("run 1_0 --seconds " + std::to_string(at + 1) + keys);
  ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  EXPECT_NE(run.out.find("console: Tasks.goalMovesCount = 23"), std::string::npos) << run.out.substr(0, 3000);
  EXPECT_NE(run.out.find("warning: console: Tasks has no field \"goalMovesCont\""), std::string::npos);
  // Checks the value in the JSON, apart from the console's own line. On failure the message shows
  // the last 3000 characters; the size test keeps the unsigned subtraction from wrapping on
  // shorter output.
  EXPECT_NE(run.out.find("\"goalMovesCount\": 23"), std::string::npos)
      << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
}

}  // namespace
}  // namespace game
