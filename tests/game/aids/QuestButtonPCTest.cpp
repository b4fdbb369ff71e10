// The terminal minigame on a bare panel: the draw of the targets and the keypad (also with too few
// free values for the extra keys), the judging of presses, the penalty, the countdown's end, the
// result texts and the focus on opening.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/aids/QuestButtonPC.h"
#include "game/keys/PreferenceKeys.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using game::QuestButtonPC;

// A terminal panel with its target row, its keypad (each button with a label on a child) and the
// status and countdown labels, hidden until a test opens it.
class TerminalPanel {
 public:
  TerminalPanel(int targets, int keys, float timer = 10, uint64_t seed = 1) {
    fixtures::RegisterLevelTypes();
    fixtures::ResetProcessState();
    m_world.GetRandom().Seed(seed);
    m_events = m_world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::Object& panel = m_world.CreateObject("TerminalPanel");
    panel.SetActive(false);
    m_puzzle = panel.AddComponent<QuestButtonPC>();
    for (int i = 0; i < targets; ++i) m_puzzle->randomButtons.emplace_back(&AddButton(panel, "Target", i));
    for (int i = 0; i < keys; ++i) m_puzzle->selectableButtons.emplace_back(&AddButton(panel, "Key", i));
    m_puzzle->mainNumbers.assign(static_cast<size_t>(targets), 0);
    m_puzzle->selectableNumbers.assign(static_cast<size_t>(keys), 0);
    m_puzzle->gameplayText = m_world.CreateObject("Status", &panel).AddComponent<engine::Text>();
    m_puzzle->timerText = m_world.CreateObject("Timer", &panel).AddComponent<engine::Text>();
    m_puzzle->timer = timer;
  }

  ~TerminalPanel() { engine::Platform::Install(std::move(m_backend)); }

  void Open() { m_puzzle->GetObject().SetActive(true); }
  QuestButtonPC& Puzzle() { return *m_puzzle; }
  engine::EventSystem& Events() { return *m_events; }
  engine::HeadlessHost& Host() { return m_host; }

  std::string Label(const engine::Ref<engine::Button>& button) { return QuestButtonPC::LabelOf(*button)->GetText(); }
  void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
    QuestButtonPC::LabelOf(*button)->SetText(text);
  }
  // A press of keypad button i the way a click delivers it: the button selected, then its click.
  void Press(size_t key) {
    m_events->SetSelectedGameObject(&m_puzzle->selectableButtons[key]->GetObject());
    m_puzzle->ButtonAction();
  }
  // The keypad button showing the text.
  size_t KeyShowing(const std::string& text) {
    for (size_t i = 0; i < m_puzzle->selectableButtons.size(); ++i) {
      if (Label(m_puzzle->selectableButtons[i]) == text) return i;
    }
    ADD_FAILURE() << "no key shows " << text;
    return 0;
  }
  std::string Status() { return m_puzzle->gameplayText->GetText(); }
  std::string Clock() { return m_puzzle->timerText->GetText(); }
  bool KeypadEnabled() {
    return std::all_of(m_puzzle->selectableButtons.begin(), m_puzzle->selectableButtons.end(),
                       [](const engine::Ref<engine::Button>& key) { return key->interactable; });
  }

 private:
  engine::Button& AddButton(engine::Object& panel, const std::string& kind, int index) {
    engine::Object& object = m_world.CreateObject(kind + std::to_string(index + 1), &panel);
    m_world.CreateObject("Label", &object).AddComponent<engine::Text>()->SetText("0");
    return *object.AddComponent<engine::Button>();
  }

  std::unique_ptr<engine::PlatformBackend> m_backend =
      engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(engine::HeadlessScreenDesc{360, 640, {}, false}));
  engine::World m_world;
  engine::HeadlessHost m_host{m_world};
  engine::EventSystem* m_events = nullptr;
  QuestButtonPC* m_puzzle = nullptr;
};

int TotalTerminals() { return engine::Preferences::Store().GetInt(game::kTotalTerminals); }

TEST(QuestButtonPCTest, TheDrawPutsEveryTargetOnTheKeypadBesideDistinctExtrasUpToEleven) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    TerminalPanel panel(4, 9, 10, seed);
    panel.Open();
    const QuestButtonPC& puzzle = panel.Puzzle();
    std::multiset<int> keypad(puzzle.selectableNumbers.begin(), puzzle.selectableNumbers.end());
    for (const int target : puzzle.mainNumbers) {
      ASSERT_GE(target, 0);
      ASSERT_LE(target, QuestButtonPC::kMaxTarget);
      const auto found = keypad.find(target);
      ASSERT_NE(found, keypad.end()) << "seed " << seed << ": target " << target << " missing from the keypad";
      keypad.erase(found);
    }
    // What is left are the extras: each from 1 to 11 (0 is held by the undrawn keys while the draw
    // runs), none equal to a target or to another extra.
    for (const int extra : keypad) {
      EXPECT_GE(extra, 1) << "seed " << seed;
      EXPECT_LE(extra, QuestButtonPC::kMaxExtra) << "seed " << seed;
      EXPECT_EQ(std::count(puzzle.selectableNumbers.begin(), puzzle.selectableNumbers.end(), extra), 1)
          << "seed " << seed << ": extra " << extra << " repeats a keypad value";
    }
    for (size_t i = 0; i < puzzle.selectableNumbers.size(); ++i) {
      EXPECT_EQ(panel.Label(puzzle.selectableButtons[i]), std::to_string(puzzle.selectableNumbers[i]));
    }
    for (size_t i = 0; i < puzzle.mainNumbers.size(); ++i) {
      EXPECT_EQ(panel.Label(puzzle.randomButtons[i]), std::to_string(puzzle.mainNumbers[i]));
    }
  }
}

TEST(QuestButtonPCTest, AKeypadWithMoreExtraKeysThanFreeValuesStillEndsAndHidesTheRest) {
  // Two targets and eighteen keys: sixteen extras, but 1..11 holds at most eleven free values.
  TerminalPanel panel(2, 18);
  panel.Open();
  const QuestButtonPC& puzzle = panel.Puzzle();
  std::vector<int> shown;
  int hidden = 0;
  for (size_t i = 0; i < puzzle.selectableButtons.size(); ++i) {
    if (puzzle.selectableButtons[i]->GetObject().ActiveSelf())
      shown.push_back(puzzle.selectableNumbers[i]);
    else
      ++hidden;
  }
  std::set<int> targets(puzzle.mainNumbers.begin(), puzzle.mainNumbers.end());
  int freeValues = 0;
  for (int value = 1; value <= QuestButtonPC::kMaxExtra; ++value) freeValues += targets.count(value) == 0 ? 1 : 0;
  EXPECT_EQ(static_cast<int>(shown.size()), 2 + freeValues);
  EXPECT_EQ(hidden, 16 - freeValues);
  for (const int target : puzzle.mainNumbers) EXPECT_THAT(shown, testing::Contains(target));
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), targets.size() + static_cast<size_t>(freeValues));
  EXPECT_THAT(engine::Log::Lines(), testing::Contains(testing::Field(
                                        &engine::LogLine::text, testing::HasSubstr("no free keypad value left"))));
}

TEST(QuestButtonPCTest, PressesAreJudgedByLabelInOrderAndAWrongOneCostsTwoSeconds) {
  TerminalPanel panel(3, 5);
  panel.Open();
  QuestButtonPC& puzzle = panel.Puzzle();
  // A repeated target is matched by any key showing it, once per occurrence.
  const std::vector<std::string> targets = {"7", "3", "7"};
  const std::vector<std::string> keys = {"3", "7", "9", "1", "7"};
  for (size_t i = 0; i < targets.size(); ++i) panel.SetLabel(puzzle.randomButtons[i], targets[i]);
  for (size_t i = 0; i < keys.size(); ++i) panel.SetLabel(puzzle.selectableButtons[i], keys[i]);

  panel.Press(panel.KeyShowing("9"));
  EXPECT_EQ(panel.Status(), QuestButtonPC::kWarnText);
  EXPECT_FLOAT_EQ(puzzle.timer, 8);
  panel.Press(panel.KeyShowing("3"));  // right value, wrong place in the order
  EXPECT_EQ(panel.Status(), QuestButtonPC::kWarnText);
  EXPECT_FLOAT_EQ(puzzle.timer, 6);
  EXPECT_EQ(puzzle.progressGame, 0);

  panel.Press(1);  // "7"
  EXPECT_EQ(panel.Status(), "7");  // a correct press that is not the last leaves its value shown
  EXPECT_FALSE(puzzle.randomButtons[0]->GetObject().ActiveSelf());
  panel.Press(0);  // "3"
  EXPECT_EQ(TotalTerminals(), 0);
  panel.Press(4);  // the other "7"
  EXPECT_EQ(puzzle.progressGame, 3);
  EXPECT_TRUE(puzzle.gameWin);
  EXPECT_EQ(panel.Status(), QuestButtonPC::kWinText);
  EXPECT_EQ(TotalTerminals(), 1) << "counted at once, before the closing wait";

  // Within the second before the keypad is disabled a press is still judged, on a stopped clock.
  panel.Host().RunFrames(3);
  const float stopped = puzzle.timer;
  EXPECT_FLOAT_EQ(stopped, 6);
  panel.Press(1);
  EXPECT_EQ(panel.Status(), QuestButtonPC::kWarnText);
  EXPECT_FLOAT_EQ(puzzle.timer, stopped - QuestButtonPC::kPenaltySeconds);
  EXPECT_TRUE(panel.KeypadEnabled());
  // Late presses that take the stopped clock below zero do not lock a solved terminal.
  for (int press = 0; press < 3; ++press) panel.Press(1);
  EXPECT_LT(puzzle.timer, 0);
  panel.Host().RunFrames(2);
  EXPECT_FALSE(puzzle.gameLose);
  EXPECT_EQ(panel.Status(), QuestButtonPC::kWarnText);
  panel.Host().RunSeconds(1.1);
  EXPECT_FALSE(panel.KeypadEnabled());
  EXPECT_EQ(TotalTerminals(), 1);
}

TEST(QuestButtonPCTest, TheCountdownShowsTwoDecimalsAndRunningOutLocksTheTerminal) {
  TerminalPanel panel(2, 4, 3);
  panel.Open();
  QuestButtonPC& puzzle = panel.Puzzle();
  panel.Host().RunFrames(1);
  EXPECT_EQ(panel.Clock(), "2.98");
  // A wrong press with less than two seconds left drives the clock below zero; the next frame
  // shows zero and locks the terminal.
  puzzle.timer = 1.5f;
  panel.SetLabel(puzzle.selectableButtons[0], "99");  // no target is above 20
  panel.Press(0);
  EXPECT_FLOAT_EQ(puzzle.timer, -0.5f);
  panel.Host().RunFrames(1);
  EXPECT_EQ(panel.Clock(), "0.00");
  EXPECT_TRUE(puzzle.gameLose);
  EXPECT_EQ(panel.Status(), QuestButtonPC::kLoseText);
  EXPECT_TRUE(panel.KeypadEnabled());
  panel.Host().RunSeconds(1.1);
  EXPECT_FALSE(panel.KeypadEnabled());
  EXPECT_EQ(TotalTerminals(), 0);
}

TEST(QuestButtonPCTest, WithExactlyZeroLeftOneMoreFrameIsCountedBeforeTheLoss) {
  TerminalPanel panel(1, 2, 0);
  panel.Open();
  panel.Host().RunFrames(1);
  EXPECT_FALSE(panel.Puzzle().gameLose);
  EXPECT_LT(panel.Puzzle().timer, 0);
  panel.Host().RunFrames(1);
  EXPECT_TRUE(panel.Puzzle().gameLose);
  EXPECT_EQ(panel.Clock(), "0.00");
  // The lost clock stands at zero for the second before the panel closes.
  panel.Host().RunFrames(30);
  EXPECT_EQ(panel.Puzzle().timer, 0);
  EXPECT_EQ(panel.Clock(), "0.00");
}

TEST(QuestButtonPCTest, OpeningThePanelGivesTheChosenKeyTheKeyboardFocus) {
  TerminalPanel panel(1, 3);
  engine::Object& third = panel.Puzzle().selectableButtons[2]->GetObject();
  panel.Puzzle().m_selectedButton = &third;
  panel.Open();
  EXPECT_EQ(panel.Events().CurrentSelectedGameObject(), &third);
  EXPECT_EQ(panel.Events().FirstSelectedGameObject(), &third);
}

}  // namespace
