// The fixture level with a terminal, a security camera and two areas, compiled and played through
// the headless game with real clicks on the terminal's keypad, read as the runner reads it: the
// minigame won (with a wrong press's penalty on the way) breaks the camera; lost, it leaves the
// camera watching; either way the agent gets its input back; the areas and the compass as the
// runner reports them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/common/GameState.h"
#include "engine/core/Object.h"
#include "engine/core/WholeFile.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/aids/QuestButtonPC.h"
#include "game/board/Board.h"
#include "game/board/PlayerInput.h"
#include "game/keys/PreferenceKeys.h"
#include "tests/tools/levelc/CompiledLevel.h"

namespace {

using game::QuestButtonPC;

constexpr float kStartSeconds = 20;  // the fixture's time=20

class TerminalLevel {
 public:
  TerminalLevel() {
    std::string source;
    std::string error;
    EXPECT_TRUE(engine::WholeFile::Read(simtest::SourcePath("tests/fixtures/levels/9_4.level"), source, error))
        << error;
    EXPECT_EQ(m_level.Compile(source, "9_4"), "");
    EXPECT_TRUE(m_level.Load());
  }

  sim::GameState State() { return sim::ReadGameState(m_level.World()); }
  engine::HeadlessHost& Host() { return m_level.Host(); }
  game::Board& Board() { return *m_level.World().FindComponent<game::Board>(); }
  QuestButtonPC& Puzzle() { return *m_level.World().FindComponent<QuestButtonPC>(); }
  bool AgentInputOn() { return m_level.World().FindComponent<game::PlayerInput>()->InputEnabled(); }

  void Move(const std::string& direction) {
    m_level.Press(direction);
    Host().RunSeconds(2);
  }
  // Waits for the level to start, then steps onto the terminal beside the agent.
  void OpenTerminal() {
    Host().RunSeconds(1.5);
    Move("Right");
  }

  // A click as a person makes it: the pointer pressed over the key's centre, released a frame later.
  void Click(size_t key) {
    const engine::Object& object = Puzzle().selectableButtons.at(key)->GetObject();
    const engine::Vector3 centre = object.GetComponent<engine::RectTransform>()->WorldCenter();
    engine::Input& input = m_level.World().Module<engine::Input>();
    input.QueuePointer({centre.x, centre.y}, true);
    Host().RunFrames(1);
    input.QueuePointer({centre.x, centre.y}, false);
    Host().RunFrames(1);
  }
  // A tap of one finger on the key.
  void Tap(size_t key) {
    const engine::Vector3 centre =
        Puzzle().selectableButtons.at(key)->GetObject().GetComponent<engine::RectTransform>()->WorldCenter();
    engine::Input& input = m_level.World().Module<engine::Input>();
    input.QueueTouch(1, engine::TouchPhase::Began, {centre.x, centre.y});
    Host().RunFrames(1);
    input.QueueTouch(1, engine::TouchPhase::Ended, {centre.x, centre.y});
    Host().RunFrames(1);
  }
  // A key pressed for a frame and let go, as a keyboard's arrive.
  void Key(engine::Key key) {
    engine::Input& input = m_level.World().Module<engine::Input>();
    input.QueueKey(key, true);
    Host().RunFrames(1);
    input.QueueKey(key, false);
    Host().RunFrames(1);
  }
  void Pad(engine::GamepadButton button) {
    engine::Input& input = m_level.World().Module<engine::Input>();
    input.QueueGamepadButton(button, true);
    Host().RunFrames(1);
    input.QueueGamepadButton(button, false);
    Host().RunFrames(1);
  }
  // The key that shows the text, by the runner's view of the keypad.
  size_t KeyShowing(const std::string& text) {
    const std::vector<std::string> keys = State().aids.terminal->keys;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == text) return i;
    }
    ADD_FAILURE() << "no key shows " << text;
    return 0;
  }
  // A key that is not the next target.
  size_t WrongKey() {
    const sim::TerminalState terminal = *State().aids.terminal;
    return terminal.keys[0] != terminal.targets.front() ? 0 : 1;
  }

 private:
  levelctest::CompiledLevel m_level;
};

int TotalTerminals() { return engine::Preferences::Store().GetInt(game::kTotalTerminals); }

TEST(TerminalLevelTest, KeypadClicksInTheTargetsOrderBreakTheCameraAndAWrongOneCostsTwoSeconds) {
  TerminalLevel level;
  const int solvedBefore = TotalTerminals();
  ASSERT_TRUE(level.State().aids.terminal.has_value());
  EXPECT_FALSE(level.State().aids.terminal->open);
  level.OpenTerminal();
  sim::TerminalState terminal = *level.State().aids.terminal;
  ASSERT_TRUE(terminal.open);
  EXPECT_FALSE(level.AgentInputOn());
  ASSERT_EQ(terminal.targets.size(), 3u);
  EXPECT_EQ(terminal.keys.size(), 6u);
  EXPECT_LT(terminal.timer, kStartSeconds);

  const float before = level.Puzzle().timer;
  level.Click(level.WrongKey());
  terminal = *level.State().aids.terminal;
  EXPECT_EQ(terminal.status, QuestButtonPC::kWarnText);
  // Two seconds off, and the two frames of the click.
  EXPECT_NEAR(terminal.timer, before - QuestButtonPC::kPenaltySeconds - 2.0f / 60, 1e-3);

  for (const std::string& target : std::vector<std::string>(terminal.targets)) level.Click(level.KeyShowing(target));
  terminal = *level.State().aids.terminal;
  EXPECT_EQ(terminal.result, "won");
  EXPECT_EQ(terminal.status, QuestButtonPC::kWinText);
  EXPECT_THAT(terminal.targets, testing::IsEmpty());
  EXPECT_EQ(TotalTerminals(), solvedBefore + 1);
  EXPECT_FALSE(level.State().cameras.front().broken) << "the cameras break when the panel closes";

  level.Host().RunSeconds(1.1);
  terminal = *level.State().aids.terminal;
  EXPECT_FALSE(terminal.open);
  EXPECT_FALSE(terminal.keysEnabled);
  EXPECT_TRUE(level.State().cameras.front().broken);
  EXPECT_TRUE(level.AgentInputOn());
  // The terminal opens once a level: stepping off and back on leaves it shut.
  level.Move("Left");
  level.Move("Right");
  EXPECT_FALSE(level.State().aids.terminal->open);
}

// The keypad's fifth key, below the first, pressed by touch, by keyboard and by gamepad: the focus
// starts on the first key, a move down reaches the fifth.
TEST(TerminalLevelTest, TouchKeyboardAndGamepadReachTheKeypadThroughTheEventSystem) {
  struct Way {
    const char* name;
    std::function<void(TerminalLevel&)> press;
  };
  const std::vector<Way> ways = {
      {"touch", [](TerminalLevel& level) { level.Tap(4); }},
      {"keyboard",
       [](TerminalLevel& level) {
         level.Key(engine::Key::Down);
         level.Key(engine::Key::Enter);
       }},
      {"gamepad", [](TerminalLevel& level) {
         level.Pad(engine::GamepadButton::DPadDown);
         level.Pad(engine::GamepadButton::A);
       }}};
  for (const Way& way : ways) {
    TerminalLevel level;
    level.OpenTerminal();
    const sim::TerminalState before = *level.State().aids.terminal;
    way.press(level);
    const sim::TerminalState after = *level.State().aids.terminal;
    if (before.keys[4] == before.targets.front()) {
      EXPECT_EQ(after.matched, 1) << way.name;
      EXPECT_EQ(after.status, before.keys[4]) << way.name;
    } else {
      EXPECT_EQ(after.status, QuestButtonPC::kWarnText) << way.name;
      EXPECT_LT(after.timer, before.timer - QuestButtonPC::kPenaltySeconds) << way.name;
    }
  }
}

TEST(TerminalLevelTest, WrongClicksUseUpTheClockAndLockTheTerminalWithTheCameraWatching) {
  TerminalLevel level;
  const int solvedBefore = TotalTerminals();
  level.OpenTerminal();
  for (int press = 0; press < 10 && level.State().aids.terminal->timer > 0; ++press) level.Click(level.WrongKey());
  level.Host().RunFrames(1);
  sim::TerminalState terminal = *level.State().aids.terminal;
  EXPECT_EQ(terminal.result, "lost");
  EXPECT_EQ(terminal.status, QuestButtonPC::kLoseText);
  EXPECT_EQ(terminal.timer, 0);
  level.Host().RunSeconds(1.1);
  EXPECT_FALSE(level.State().aids.terminal->open);
  EXPECT_FALSE(level.State().cameras.front().broken);
  EXPECT_TRUE(level.AgentInputOn());
  EXPECT_EQ(TotalTerminals(), solvedBefore);
}

TEST(TerminalLevelTest, TheRunnerShowsTheAreaWithItsInversionAndTheCompassArrows) {
  TerminalLevel level;
  level.Host().RunSeconds(1.5);
  sim::AidsState aids = level.State().aids;
  ASSERT_TRUE(aids.area.has_value());
  EXPECT_EQ(aids.area->area, 1);
  EXPECT_FALSE(aids.area->inverted);
  EXPECT_THAT(aids.compass, testing::ElementsAre("Right", "Up"));
  // Up the left column into area two, whose controls are inverted: an "Up" swipe then steps down.
  level.Move("Up");
  aids = level.State().aids;
  EXPECT_EQ(aids.area->area, 2);
  EXPECT_TRUE(aids.area->inverted);
  EXPECT_THAT(aids.compass, testing::ElementsAre("Up", "Down"));
  level.Move("Up");
  EXPECT_EQ(level.State().agent->node, (sim::BoardPoint{0, 0}));
  EXPECT_EQ(level.State().aids.area->area, 1);
  EXPECT_FALSE(level.State().aids.area->inverted);
}

}  // namespace
