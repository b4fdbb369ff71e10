// What a player meets as a level opens: the fade from the loading colour, the first level's
// how-to-play panel with its three pages and its "Got it" button (by mouse, finger, Enter and a
// gamepad's A), and the pause window's line with the level's key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerInput.h"
#include "game/flow/ScreenFader.h"
#include "game/session/GameSession.h"
#include "game/session/GameTypes.h"
#include "game/session/LevelCatalog.h"
#include "tests/game/flow/ScenePath.h"

namespace {

// Drives the level opening two ways: a lone fader in a bare world, and the shipped first level
// loaded through a game session. Both fixtures advance time only through their Play helpers, in
// fixed sixtieth-second steps, and then read colours, alphas and active flags, so a result depends
// on how many frames have run and not on the wall clock. The level tests find objects by path in
// the session's current world, press buttons directly or through queued input, and step again
// before looking, because a change shows only after the frames that carry it.
constexpr float kOpeningFrame = 1.0f / 60.0f;

// A bare fader on a graphic, with the fields' defaults: half a second's delay, two seconds' fade.
class ScreenFaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // This world is built by hand with no session around it, so the game's types are registered
    // here before one of them is added as a component.
    game::RegisterGameTypes();
    engine::Object& cover = m_world.CreateObject("Cover");
    // The fader fades the Image on its own object, so both go on the same one; Alpha() reads the
    // result from there.
    m_image = cover.AddComponent<engine::Image>();
    m_fader = cover.AddComponent<game::ScreenFader>();
    // One frame runs before any test body, so the fader's first activation is already under way
    // when a test begins.
    Play(kOpeningFrame);
  }
  void Play(float seconds) {
    // Counts whole frames: Play(kOpeningFrame) is exactly one step and Play(kOpeningFrame * 2)
    // two, while a length between frames rounds up to the next step.
    for (float t = 0; t < seconds; t += kOpeningFrame) m_world.Step(kOpeningFrame);
  }
  float Alpha() const { return m_image->color.a; }

  engine::World m_world;
  // Both pointers are owned by the world's Cover object and hold only while m_world lives.
  engine::Image* m_image = nullptr;
  game::ScreenFader* m_fader = nullptr;
};

TEST_F(ScreenFaderTest, TheFirstActivationUncoversAndALaterOneCoversAgain) {
  // With the 0.5 s delay and 2 s fade, the uncovering runs from 0.5 s to 2.5 s. The samples fall
  // at about 0.52 s, just begun, at 0.82 s, partly clear, and at 2.82 s, past the end.
  Play(0.5f);
  const float early = Alpha();
  Play(0.3f);
  EXPECT_GT(Alpha(), 0.02f) << "mid-way the cover still shows";
  EXPECT_LT(Alpha(), early) << "and is on its way out";
  Play(2);
  EXPECT_EQ(Alpha(), 0) << "the fade-off at creation leaves the screen clear, not covered";

  // Switching the object off and on is a second activation, which covers where the first
  // uncovered. The 2.6 s that follow outlast the 2.5 s of delay and fade.
  m_fader->GetObject().SetActive(false);
  m_fader->GetObject().SetActive(true);
  Play(2.6f);
  EXPECT_EQ(Alpha(), 1) << "showing the fader again covers the screen";
}

TEST_F(ScreenFaderTest, ANewFadeStopsTheOneUnderWay) {
  // A quick cover asked for early in the slow uncovering: once it is done, the uncovering must not
  // go on stepping the colour back toward clear.
  Play(0.6f);
  m_fader->timeToFade = 0.2f;
  m_fader->FadeOn();
  // The uncovering, begun about 0.6 s ago, would have ended some 1.9 s from here. Waiting 2.5 s
  // gives it time to spoil the colour if it were still running, so an alpha of exactly 1 shows it
  // was stopped.
  Play(2.5f);
  EXPECT_EQ(Alpha(), 1);
}

// The shipped first level, as a player opens it.
class FirstLevelTest : public testing::Test {
 protected:
  static constexpr engine::Vector2 kScreen{360, 640};

  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    ASSERT_TRUE(m_session.LoadLevel("1_0"));
    // Set after the load, since Input() is a module of the session's world, and before the first
    // step, so pointer positions and layout work on the same 360x640 screen.
    Input().SetScreenSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    Play(kOpeningFrame);
  }
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kOpeningFrame) m_session.Step(kOpeningFrame);
  }
  engine::World& World() { return m_session.GetWorld(); }
  engine::Input& Input() { return World().Module<engine::Input>(); }
  engine::Object* Find(const std::string& path) { return flowtest::FindAtPath(World(), path); }
  // False for a missing object as well as a hidden one. FindAtPath needs its first name active but
  // accepts hidden children, so the whole chain of parents is checked here.
  bool Shown(const std::string& path) {
    const engine::Object* object = Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The object at the path; a missing one fails the test, and an empty stand-in lets it go on.
  engine::Object& Get(const std::string& path) {
    engine::Object* object = Find(path);
    EXPECT_NE(object, nullptr) << path << " is not shown";
    return object != nullptr ? *object : World().CreateObject("missing " + path);
  }
  // Where a button's own graphic stands on the screen, from the last layout pass.
  engine::Vector2 ScreenCentre(const std::string& path) {
    const engine::Graphic* graphic = Get(path).GetComponent<engine::Image>();
    for (const engine::Canvas* canvas : World().FindComponents<engine::Canvas>()) {
      for (const engine::CanvasItem& item : canvas->Items()) {
        if (item.graphic.Get() == graphic) return item.bounds.Center();
      }
    }
    ADD_FAILURE() << path << " is drawn nowhere";
    return {};
  }
  // The cover lies over the tutorial's picture: 0 means the picture is fully visible, and anything
  // above means a page change or the opening fade is still under way.
  float CoverAlpha() { return Get("Tutorial/Panel/Picture/PictureCover").GetComponent<engine::CanvasGroup>()->Alpha(); }

  game::GameSession m_session{
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders}};
};

TEST_F(FirstLevelTest, OpensBehindTheFadeWithTheTutorialOnItsFirstPageAndTheTurnLoopRunsOn) {
  const engine::Image* fader = Get("Hud/ScreenFader").GetComponent<engine::Image>();
  EXPECT_EQ(fader->color.a, 1) << "the level comes in covered in the loading screen's colour";
  EXPECT_TRUE(Shown("Tutorial/Panel"));
  EXPECT_TRUE(Shown("Tutorial/Panel/Picture/MovePicture"));
  EXPECT_FALSE(Shown("Tutorial/Panel/Picture/WatchPicture"));
  EXPECT_EQ(engine::EventSystem::Current(World())->CurrentSelectedGameObject(), &Get("Tutorial/Panel/GotItButton"))
      << "Enter or A presses Got it";
  // About 1.22 s in: past the one-second start of the level, yet inside the fade, which ends at
  // 2.5 s. The next 1.5 s carry it to about 2.72 s, beyond that end.
  Play(1.2f);
  EXPECT_TRUE(Shown("Tutorial/Panel")) << "the panel waits for its button";
  EXPECT_TRUE(World().FindComponent<game::PlayerInput>()->InputEnabled())
      << "the level starts a second in, as every level does";
  EXPECT_GT(fader->color.a, 0) << "mid-fade";
  EXPECT_LT(fader->color.a, 1);
  Play(1.5f);
  EXPECT_EQ(fader->color.a, 0) << "two and a half seconds in, the board is clear";
}

TEST_F(FirstLevelTest, ThePageButtonsCrossFadeThePictureAndTheWords) {
  Play(0.7f);
  ASSERT_EQ(CoverAlpha(), 0) << "the first page shows once its opening fade is done";
  // The panel opens on the Move page, so Move comes last: each press then really changes the page,
  // and the final one proves the way back to the first.
  const struct {
    const char* button;
    const char* picture;
    const char* words;
  } pages[] = {{"WatchPage", "WatchPicture", "WatchText"},
               {"GoalPage", "GoalPicture", "GoalText"},
               {"MovePage", "MovePicture", "MoveText"}};
  for (const auto& page : pages) {
    Get(std::string("Tutorial/Panel/") + page.button).GetComponent<engine::Button>()->Press();
    Play(0.15f);
    EXPECT_GT(CoverAlpha(), 0.2f) << page.button << ": covering";
    Play(0.6f);
    EXPECT_EQ(CoverAlpha(), 0) << page.button << ": uncovered";
    for (const auto& other : pages) {
      // Compares addresses, so both loops must bind by reference; a copy would never equal its own
      // row. Each pass thus expects one page's picture, words and bar shown and the other two
      // pages' hidden.
      const bool mine = &other == &page;
      EXPECT_EQ(Shown(std::string("Tutorial/Panel/Picture/") + other.picture), mine) << page.button;
      EXPECT_EQ(Shown(std::string("Tutorial/Panel/Words/") + other.words), mine) << page.button;
      EXPECT_EQ(Shown(std::string("Tutorial/Panel/") + other.button + "/CurrentPage"), mine)
          << page.button << ": the bar under the current page's button";
    }
  }
}

TEST_F(FirstLevelTest, GotItClosesThePanelByMouseFingerEnterAndGamepad) {
  engine::Input& input = Input();
  // The mouse and finger ways look up the button's centre again on release, so the panel must
  // still be up a frame after the press. Enter and A carry no position and rely on Got it being
  // the selected button.
  const std::pair<const char*, std::function<void(bool)>> ways[] = {
      {"mouse", [&](bool down) { input.QueuePointer(ScreenCentre("Tutorial/Panel/GotItButton"), down); }},
      {"finger",
       [&](bool down) {
         input.QueueTouch(1, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                          ScreenCentre("Tutorial/Panel/GotItButton"));
       }},
      {"Enter", [&](bool down) { input.QueueKey(engine::Key::Enter, down); }},
      {"gamepad A", [&](bool down) { input.QueueGamepadButton(engine::GamepadButton::A, down); }}};
  for (const auto& [way, press] : ways) {
    // Loads the level afresh on an empty preference store, since the way before has closed the
    // panel.
    SetUp();
    Play(0.5f);
    ASSERT_TRUE(Shown("Tutorial/Panel")) << way;
    press(true);
    // Press and release fall in separate frames, so the input is seen held before it is let go.
    Play(kOpeningFrame);
    press(false);
    Play(kOpeningFrame * 2);
    EXPECT_FALSE(Shown("Tutorial")) << way << " closes the panel";
    EXPECT_TRUE(Shown("Hud/HudCanvas/PauseButton")) << way << ": the HUD stays";
  }
}

TEST_F(FirstLevelTest, ThePauseWindowNamesTheLevelByItsKey) {
  Get("Tutorial/Panel/GotItButton").GetComponent<engine::Button>()->Press();
  // Carries the level past its one-second start before pausing.
  Play(1.2f);
  Get("Hud/HudCanvas/PauseButton").GetComponent<engine::Button>()->Press();
  Play(kOpeningFrame);
  // The raw key is expected here, unlike the top bar's text, which shows the same level as "Level
  // 1-1".
  EXPECT_EQ(Get("Hud/HudCanvas/PauseWindow/SceneName").GetComponent<engine::Text>()->GetText(), "1_0");
}

TEST(TutorialLevels, OnlyTheFirstLevelOpensWithTheTutorial) {
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  game::GameSession session{
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders}};
  // One session loads the three levels in turn, so nothing of an earlier level may linger either.
  // Find sees only active objects, so null means no tutorial is showing.
  for (const char* level : {"1_1", "2_0", "5_7"}) {
    ASSERT_TRUE(session.LoadLevel(level)) << level;
    session.Step(kOpeningFrame);
    EXPECT_EQ(session.GetWorld().Find("Tutorial"), nullptr) << level;
    EXPECT_NE(session.GetWorld().FindComponent<game::ScreenFader>(), nullptr) << level << " fades in like every level";
  }
}

}  // namespace
