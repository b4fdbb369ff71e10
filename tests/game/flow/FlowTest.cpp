// The loading overlay's percentage, its one-second hold and its single instance; the HUD's level
// numbers; and the translation table, which must give every HUD key in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/platform/Cursor.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SharedMaterials.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerInput.h"
#include "game/flow/CanvasStart.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/flow/Restart.h"
#include "game/flow/StartGame.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"

namespace {

// Runs the real game session on the game's data folder and checks the parts around a level: the
// loading overlay, pausing and restarting, the caught panel and the translation table. The overlay
// tests start on level 1_0 with preferences kept in memory, and the StartGame tests add enough
// running time for the level to accept play. Time passes only when a test steps the session, in
// frames of this length. Loading a level replaces the objects in the world, so pointers taken
// earlier must be looked up again afterwards.
constexpr float kFrame = 1.0f / 60.0f;

// The number after the underscore counts from 0 in the key and from 1 on screen, so 5_7 reads 5-8.
// A key without both parts, such as "1_" or a menu's name, is shown unchanged.
TEST(CanvasStartTest, ALevelKeyReadsAsChapterAndNumberFromOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"1_0", "1-1"}, {"5_7", "5-8"}, {"3_4", "3-5"}, {"MainMenuGameFull", "MainMenuGameFull"}, {"1_", "1_"}};
  for (const auto& [scene, shown] : cases) EXPECT_EQ(game::CanvasStart::LevelNumber(scene), shown) << scene;
}

class LoadingScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the level loads, so that the level starts on an empty store and no totals carry
    // over from another test or reach the disk.
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    ASSERT_TRUE(m_session.LoadLevel("1_0"));
  }
  // Steps whole frames until the time is used up, so a call with kFrame runs exactly one step and
  // other lengths are rounded up to the next frame.
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) m_session.Step(kFrame);
  }
  std::string Percent() { return m_overlay()->percentLoadedText->GetText(); }
  // Asked for anew on each call, since the overlay is a single shared instance that outlives a
  // level change. It may be null, so tests that depend on it check that first.
  game::MyLoadingScreen* m_overlay() { return game::MyLoadingScreen::Instance(); }

  game::GameSession m_session{
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders}};
};

// Fractions are rounded up: 0.901 is 90.1 percent and reads 91%, while 0.9 must stay at 90% in
// spite of float rounding.
TEST_F(LoadingScreenTest, ProgressReadsAsTheNextWholePercent) {
  ASSERT_NE(m_overlay(), nullptr);
  const std::pair<float, const char*> cases[] = {
      {0, "0%"}, {0.901f, "91%"}, {0.9f, "90%"}, {0.5f, "50%"}, {1, "100%"}};
  for (const auto& [progress, shown] : cases) {
    m_overlay()->SetProgress(progress);
    EXPECT_EQ(Percent(), shown) << progress;
  }
}

TEST_F(LoadingScreenTest, AQuickLoadWaitsForTheSecondAndTheFirstOverlayStaysInCharge) {
  game::MyLoadingScreen* first = m_overlay();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetObject().ActiveSelf()) << "hidden while idle";
  // Nothing has been stepped yet when loading is checked, so the call itself must put the overlay
  // in charge. The two Play calls bracket the one-second hold: 0.95 s is still before it, 1.15 s
  // in total is past it.
  game::MyLoadingScreen::LoadScene(m_session.GetWorld(), "1_1");
  EXPECT_TRUE(first->IsLoading());
  Play(0.95f);
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), "1_0") << "held back before the second";
  EXPECT_EQ(Percent(), "90%") << "the work is done, the activation waits";
  Play(0.2f);
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), "1_1");
  EXPECT_FALSE(first->IsLoading());
  EXPECT_EQ(m_overlay(), first) << "the new level's own overlay removed itself";
  // The search passes over inactive objects, so the hidden first overlay is not counted and a
  // second one left showing would be.
  EXPECT_EQ(m_session.GetWorld().FindComponents<game::MyLoadingScreen>().size(), 0u)
      << "hidden, and only one";
}

// Loads the same level once per style, one after another. Each load has to finish before the next
// begins, which the 1.2 s of play allow for. An unknown style still loads, with the bar shown and
// a warning in the log.
TEST_F(LoadingScreenTest, ACutSceneLoadsBehindAPlainCoverAndAnUnknownStyleBehindTheBar) {
  struct Case {
    const char* style;
    bool barShown;
    bool warned;
  };
  const Case cases[] = {{game::MyLoadingScreen::kCrossfireStyle, false, false},
                        {game::MyLoadingScreen::kBarStyle, true, false},
                        {"Sparkle_Style", true, true}};
  for (const Case& c : cases) {
    // Without this a warning from an earlier style would count for the next one.
    engine::Log::Clear();
    game::MyLoadingScreen::LoadScene(m_session.GetWorld(), "1_1", c.style);
    EXPECT_TRUE(m_overlay()->IsLoading()) << c.style;
    EXPECT_EQ(m_overlay()->percentLoadedText->GetObject().ActiveSelf(), c.barShown) << c.style;
    // The fill is a child of the bar, so its parent tells whether the whole bar is shown.
    EXPECT_EQ(m_overlay()->barFillRectTransform->GetObject().Parent()->ActiveSelf(), c.barShown) << c.style;
    bool warned = false;
    for (const std::string& line : engine::Log::Texts())
      warned |= line.find("no loading style") != std::string::npos;
    EXPECT_EQ(warned, c.warned) << c.style;
    Play(1.2f);
    EXPECT_FALSE(m_overlay()->IsLoading()) << c.style << " loads within its second";
  }
}

// The level's own controller on 1_0 once its turn loop runs.
class StartGameTest : public LoadingScreenTest {
 protected:
  // The base set-up must come first because it loads the level. The level then runs for 1.5 s
  // before its controller and input are looked up.
  void SetUp() override {
    LoadingScreenTest::SetUp();
    Play(1.5f);
    m_start = m_session.GetWorld().FindComponent<game::StartGame>();
    m_input = m_session.GetWorld().FindComponent<game::PlayerInput>();
    ASSERT_NE(m_start, nullptr);
    ASSERT_NE(m_input, nullptr);
  }
  float TimeScale() { return m_session.GetWorld().GetTime().TimeScale(); }

  // Both belong to the level loaded in SetUp. A test that loads or restarts a level has to find
  // them again in the world instead of using these.
  game::StartGame* m_start = nullptr;
  game::PlayerInput* m_input = nullptr;
};

// Pause is a toggle: the first call stops time and turns input off, the second undoes both. Each
// is followed by one frame before the time scale is read.
TEST_F(StartGameTest, PauseTwiceRunsOnAndContinueTurnsTheInputOnWhateverItWas) {
  m_start->Pause();
  Play(kFrame);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FALSE(m_input->InputEnabled());
  EXPECT_TRUE(m_start->IsPaused());
  m_start->Pause();
  Play(kFrame);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(m_input->InputEnabled());
  EXPECT_FALSE(m_start->IsPaused());
  // Off during the enemies' turn, say: going on from a pause switches it on all the same.
  m_input->InputEnabled(false);
  // Called here without a pause before it. Input still goes on, so Continue does not restore an
  // earlier state but sets it.
  m_start->Continue();
  EXPECT_TRUE(m_input->InputEnabled());
}

TEST_F(StartGameTest, LeavingAPausedLevelNeverEntersTheNextOneFrozen) {
  m_start->Pause();
  Play(kFrame);
  // Called while the time scale is still 0. The next frame must already run at 1, with 1_0 active
  // again.
  m_start->RestartLevel();
  Play(kFrame);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), "1_0");
}

TEST_F(StartGameTest, TheBareRestartTouchesNeitherTheTotalsNorTheTimeScale) {
  game::PlayerInput& input = *m_input;
  // Makes a real move, giving the level a count that a restart could add to the totals.
  input.MyTestFromCodeTwo("Right");
  Play(2);
  // Guards the check below: with no moves made, a total of 0 would prove nothing.
  ASSERT_GT(m_session.GetWorld().FindComponent<game::Board>()->moveCounts, 0);
  m_start->Pause();
  Play(kFrame);
  // The plain Restart component is added to the controller's own object and called at once, so the
  // reload goes around StartGame's own restart.
  m_session.GetWorld()
      .FindComponent<game::StartGame>()
      ->GetObject()
      .AddComponent<game::Restart>()
      ->RestartLevel();
  Play(kFrame);
  EXPECT_EQ(engine::Preferences::Store().GetInt("TotalMoves"), 0);
  EXPECT_EQ(TimeScale(), 0) << "the bare reload leaves the pause's time scale";
}

// Adds a second controller to the running level. Its fields are filled in before the next frame,
// since that is when its start reads them, and it uses material names of its own so the level's
// colours cannot pass for its work.
TEST_F(StartGameTest, AtItsStartItColoursTheSharedMaterialsAndTranslatesItsLabels) {
  engine::World& world = m_session.GetWorld();
  engine::Text* label = world.CreateObject("Label3D").AddComponent<engine::Text>();
  auto* start = world.CreateObject("SecondStart").AddComponent<game::StartGame>();
  start->linesMaterial = {"materials/TestLines"};
  start->scopeMaterial = {"materials/TestScope"};
  start->linesColor = {0.1f, 0.2f, 0.3f, 1};
  start->scopeColor = {0.4f, 0.5f, 0.6f, 1};
  start->textColor = {0.9f, 0.8f, 0.7f, 1};
  // Labels and keys are paired by position, so the two lists need the same length and order.
  start->myTextsUI = {label};
  start->myTextsKeysUI = {"hud.next"};
  // Shown on purpose, so that finding it hidden after the frame is the controller's doing.
  engine::Cursor::SetVisible(true);
  Play(kFrame);
  EXPECT_EQ(engine::SharedMaterials::FindColor("materials/TestLines"), start->linesColor);
  EXPECT_EQ(engine::SharedMaterials::FindColor("materials/TestScope"), start->scopeColor);
  EXPECT_EQ(label->GetText(), "Next");
  EXPECT_EQ(label->color, start->textColor);
  EXPECT_FALSE(engine::Cursor::Visible()) << "the cursor hides while a level plays";
  start->Pause();
  EXPECT_TRUE(engine::Cursor::Visible()) << "and shows over the pause window";
  start->Continue();
  EXPECT_FALSE(engine::Cursor::Visible());
}

// A gamepad or keyboard press in the frame's input slot, let go in the next frame.
void PressAndRelease(game::GameSession& session, const std::function<void(engine::Input&, bool)>& press) {
  // The press and the release each get a frame of their own. If both were queued for one frame, or
  // the release were left out, the next press of the same button might not count as a new one.
  press(session.GetWorld().Module<engine::Input>(), true);
  session.Step(kFrame);
  press(session.GetWorld().Module<engine::Input>(), false);
  session.Step(kFrame);
}

// Goes through the real input path instead of calling StartGame. Start and Escape act on the same
// toggle, so either can undo the other. The window is then worked by gamepad alone, from Continue
// down to Restart.
TEST_F(StartGameTest, StartOrEscPressesThePauseButtonAndAGamepadNavigatesAndPressesTheWindow) {
  const auto start = [](engine::Input& input, bool down) {
    input.QueueGamepadButton(engine::GamepadButton::Start, down);
  };
  const auto escape = [](engine::Input& input, bool down) { input.QueueKey(engine::Key::Escape, down); };
  const auto dpadDown = [](engine::Input& input, bool down) {
    input.QueueGamepadButton(engine::GamepadButton::DPadDown, down);
  };
  const auto a = [](engine::Input& input, bool down) {
    input.QueueGamepadButton(engine::GamepadButton::A, down);
  };
  PressAndRelease(m_session, start);
  EXPECT_TRUE(m_start->IsPaused());
  PressAndRelease(m_session, escape);
  EXPECT_FALSE(m_start->IsPaused()) << "the pause button again: the game goes on";
  PressAndRelease(m_session, start);
  ASSERT_TRUE(m_start->IsPaused());
  // Continue is selected when the window opens; down moves to Restart, A presses it.
  PressAndRelease(m_session, dpadDown);
  const engine::Object* selected =
      engine::EventSystem::Current(m_session.GetWorld())->CurrentSelectedGameObject();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->Name(), "RestartButton");
  PressAndRelease(m_session, a);
  // One more frame after the press lets the restart take effect.
  Play(kFrame);
  // Restarting loaded the level again, so the time and the controller are read from the world as
  // it is now, not through m_start.
  EXPECT_EQ(m_session.GetWorld().GetTime().TimeScale(), 1);
  EXPECT_FALSE(m_session.GetWorld().FindComponent<game::StartGame>()->IsPaused()) << "the level starts again";
}

TEST_F(StartGameTest, ThePauseKeyIsRefusedWhileTheEnemiesMove) {
  // The agent's move is what passes the turn to the enemies.
  m_input->MyTestFromCodeTwo("Right");
  auto* manager = m_session.GetWorld().FindComponent<game::GameManager>();
  // Goes frame by frame, at most 600 frames or 10 s, so as to stop in the first frame of the
  // enemies' turn. The assertion after it keeps the test from passing without ever reaching that
  // turn.
  for (int frame = 0; frame < 600 && manager->CurrentTurn() != game::Turn::Enemy; ++frame) Play(kFrame);
  ASSERT_EQ(manager->CurrentTurn(), game::Turn::Enemy);
  PressAndRelease(m_session,
                  [](engine::Input& input, bool down) { input.QueueKey(engine::Key::Escape, down); });
  EXPECT_FALSE(m_start->IsPaused()) << "the HUD is locked during the enemies' turn, its key too";
}

// Builds on the overlay's fixture because it loads 1_1 itself and has no use for the controller of
// 1_0. The six seconds cover the agent's step, the guard's attack and the panel coming up.
TEST_F(LoadingScreenTest, ACatchTurnsThePauseButtonOffAndShowsTheCaughtPanel) {
  ASSERT_TRUE(m_session.LoadLevel("1_1"));
  Play(1.5f);
  m_session.GetWorld().FindComponent<game::PlayerInput>()->MyTestFromCodeTwo("Up");  // into a guard's sight
  Play(6);
  engine::World& world = m_session.GetWorld();
  ASSERT_NE(world.Find("CaughtPanel"), nullptr) << "the catch is announced";
  EXPECT_FALSE(world.Find("PauseButton")->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(world.FindComponent<game::PlayerInput>()->InputEnabled());
}

// Reads the table twice: the parser builds it and reports warnings, then the raw rows supply the
// keys to look up. A key is thus still checked if the parser dropped its row.
TEST(TranslationTableTest, EveryKeyHasItsEnglishAndRussianText) {
  std::ifstream file(std::string(SIDESTEP_DATA_FOLDER) + "/translations.csv");
  ASSERT_TRUE(file) << "the table is missing";
  std::stringstream text;
  text << file.rdbuf();
  std::string warnings;
  const engine::TranslationTable table =
      engine::TranslationTable::Parse(text.str(), [&](std::string_view line) { warnings += line; });
  EXPECT_EQ(warnings, "");
  ASSERT_GE(table.IndexOfLanguage("01"), 0);
  ASSERT_GE(table.IndexOfLanguage("02"), 0);
  std::istringstream rows(text.str());
  std::string row;
  std::getline(rows, row);  // the header
  int keys = 0;
  while (std::getline(rows, row)) {
    // The key runs up to the first comma, so keys cannot contain one. Rows with an empty key,
    // blank lines among them, are passed over.
    const std::string key = row.substr(0, row.find(','));
    if (key.empty()) continue;
    ++keys;
    for (const char* language : {"01", "02"}) {
      const auto shown = table.Translate(key, language);
      EXPECT_TRUE(shown && !shown->empty()) << key << " has no text in " << language;
    }
  }
  // An empty table would get through the loop without a single check.
  EXPECT_GT(keys, 0);
}

// Searches the other way round from the test above: from the labels in the templates to the table.
// It catches a key that a template uses but the table lacks.
TEST(TranslationTableTest, EveryLabelOfTheTemplatesHasATranslation) {
  std::ifstream file(std::string(SIDESTEP_DATA_FOLDER) + "/translations.csv");
  std::stringstream text;
  text << file.rdbuf();
  const engine::TranslationTable table = engine::TranslationTable::Parse(text.str());
  // Templates of a screen may keep a folder of their own (menu/).
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(SIDESTEP_DATA_FOLDER) + "/templates")) {
    if (!entry.is_regular_file()) continue;
    const nlohmann::json scene = nlohmann::json::parse(std::ifstream(entry.path()));
    for (const auto& object : scene["objects"]) {
      // Objects without components give an empty list and are skipped.
      for (const auto& component : object.value("components", nlohmann::json::array())) {
        if (component.value("type", "") != "LocalizedText") continue;
        // A label without a key is looked up as an empty key and reported with its template's
        // name, if the table has no such entry.
        const std::string key = component["fields"].value("key", "");
        for (const char* language : {"01", "02"}) {
          // Asks only that the entry exists; that its text is not empty is checked by the test
          // above.
          EXPECT_TRUE(table.Translate(key, language).has_value())
              << entry.path().filename() << " shows \"" << key << "\" with no text in " << language;
        }
      }
    }
  }
}

}  // namespace
