// The chapter briefing on the shipped menu and scenes: chapter 2's first level started from its
// page plays the briefing first, which leads into the level when its subtitles end; the second
// start goes straight in; a tap, Esc or the gamepad's B skips it at once; the settings' subtitles
// switch is stored, read back by the switch, and hides the briefing's labels while it still ends.
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "game/cutscene/ChapterBriefing.h"
#include "game/cutscene/ScreenFraming.h"
#include "game/keys/PreferenceKeys.h"
#include "game/settings/SubtitlesSwitch.h"
#include "tests/game/menu/MenuSession.h"

// Named, not anonymous: the folder's test files are built as one unit.
namespace briefingtest {

using menutest::kFrame;

int BriefingLogCount(const std::string& text) {
  int count = 0;
  for (const std::string& line : engine::Log::Texts()) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

class ChapterBriefingTest : public menutest::MenuSession {
 protected:
  void SetUp() override {
    MenuSession::SetUp();
    engine::Log::Clear();
    Store().SetInt(game::kChapterTwoUnlocked, game::kOpenMarker);
  }

  std::string Active() { return m_session.GetScenes().ActiveSceneName(); }

  // The menu opened afresh, its Settings window shown by keys, and the switch's tick box there.
  engine::Toggle* OpenSubtitlesSwitch() {
    OpenSettled();
    Click(Row("Main_Menu", "Play"));
    Play(0.5f);
    Key(engine::Key::Escape);
    Play(0.5f);
    for (int i = 0; i < 4; ++i) Key(engine::Key::Down);
    Key(engine::Key::Enter);  // Settings
    Play(0.5f);
    EXPECT_TRUE(Shown("Settings"));
    engine::Object* object = World().Find("SubtitlesToggle");
    return object != nullptr ? object->GetComponent<engine::Toggle>() : nullptr;
  }

  // Chapter 2's page, its first level's button pressed, and the time for the load to come in.
  void StartChapterTwoFromItsPage() {
    OpenSettled();
    Click(Row("Main_Menu", "Play"));
    Play(0.5f);
    Click(Row("Chapters", "Chapter 2"));
    Play(0.5f);
    Click(At("Menu/MenuCanvas/Chapter_2/Viewport/Content/Levels/Level 2_0"));
    Play(1.5f);
  }

  // Plays until the condition holds or the seconds have passed; whether it came to hold.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  engine::Text* Label(const char* name) {
    engine::Object* object = World().Find(name);
    return object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  }
  // The alpha of the more visible of the briefing's two subtitle labels; 0 when neither is drawn.
  float SubtitleAlpha() {
    float alpha = 0;
    for (const char* name : {"Subtitle", "Subtitle2"}) {
      const engine::Text* text = Label(name);
      if (text != nullptr && text->Enabled() && !text->GetText().empty())
        alpha = std::max(alpha, text->color.a);
    }
    return alpha;
  }
};

TEST_F(ChapterBriefingTest, TheFirstStartOfAChapterIsBriefedAndLeadsIntoTheLevelTheSecondGoesStraightIn) {
  StartChapterTwoFromItsPage();
  ASSERT_EQ(Active(), "Briefing_2");
  EXPECT_EQ(BriefingLogCount("Sidestep: loading Briefing_2"), 1);
  EXPECT_TRUE(game::ChapterBriefing::HasPlayed(2));
  EXPECT_FALSE(game::ChapterBriefing::HasPlayed(1)) << "one chapter's briefing is remembered alone";
  const engine::VideoPlayer* player = World().Find("Main Camera")->GetComponent<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlaying()) << "the chapter's video plays on the camera's player";
  EXPECT_GT(player->Length(), 20.0);

  EXPECT_TRUE(PlayUntil([&] { return SubtitleAlpha() > 0.99f; }, 6)) << "a subtitle shows over the room";
  EXPECT_TRUE(PlayUntil([&] { return BriefingLogCount("Subtitles ended") == 1; }, 30));
  EXPECT_EQ(BriefingLogCount("Sidestep: loading 2_0"), 1)
      << "the subtitles' end leads to the level, not the menu";
  EXPECT_TRUE(PlayUntil([&] { return Active() == "2_0"; }, 3));
  EXPECT_EQ(BriefingLogCount("loading MainMenuGameFull"), 0)
      << "a briefing leads to its level, never the menu";

  // Back to the page and the same button: no briefing this time.
  engine::Log::Clear();
  StartChapterTwoFromItsPage();
  EXPECT_EQ(Active(), "2_0");
  EXPECT_EQ(BriefingLogCount("Briefing_2"), 0);
}

TEST_F(ChapterBriefingTest, ATapEscOrTheGamepadsBSkipsIntoTheLevelWithTheMusicBack) {
  struct Case {
    const char* what;
    std::function<void(engine::Input&)> press;
  };
  const Case cases[] = {
      {"tap",
       [](engine::Input& input) {
         input.QueuePointer({100, 100}, true);
       }},
      {"Esc", [](engine::Input& input) { input.QueueKey(engine::Key::Escape, true); }},
      {"B", [](engine::Input& input) { input.QueueGamepadButton(engine::GamepadButton::B, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store().SetFloat(game::kMusicVolume, 0.4f);
    ASSERT_TRUE(m_session.LoadLevel("Briefing_2"));
    Play(3);
    engine::Log::Clear();
    c.press(World().Module<engine::Input>());
    Play(0.1f);
    EXPECT_EQ(BriefingLogCount("briefing of chapter 2 skipped"), 1);
    EXPECT_EQ(BriefingLogCount("Sidestep: loading 2_0"), 1);
    EXPECT_FALSE(World().Find("Main Camera")->GetComponent<engine::VideoPlayer>()->IsPlaying());
    EXPECT_TRUE(PlayUntil([&] { return Active() == "2_0"; }, 2));
    Play(1);
    EXPECT_EQ(BriefingLogCount("Subtitles ended"), 0) << "the stopped subtitles do not end the scene again";
    EXPECT_EQ(BriefingLogCount("Sidestep: loading"), 1);
    World().Module<engine::Input>().QueuePointer({100, 100}, false);
    World().Module<engine::Input>().QueueKey(engine::Key::Escape, false);
    World().Module<engine::Input>().QueueGamepadButton(engine::GamepadButton::B, false);
    Step();
  }
}

TEST_F(ChapterBriefingTest, TheSubtitlesSwitchIsStoredReadBackAndHidesTheLabelsWhileTheTimingRuns) {
  EXPECT_TRUE(game::SubtitlesSwitch::SubtitlesOn()) << "on until the player turns them off";
  EXPECT_FALSE(Store().HasKey(game::kSubtitles));
  engine::Toggle* toggle = OpenSubtitlesSwitch();
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->IsOn());
  // The row lies below the window's fold: the keys bring it into view, as a player's would, down
  // the left column to the resolution's buttons, right along them, then down the tick boxes.
  const engine::EventSystem* events = engine::EventSystem::Current(World());
  ASSERT_NE(events, nullptr);
  const auto selected = [&] {
    const engine::Object* object = events->CurrentSelectedGameObject();
    return object != nullptr ? object->Name() : std::string("none");
  };
  const std::pair<engine::Key, const char*> route[] = {{engine::Key::Down, "PreviousButton"},
                                                       {engine::Key::Right, "ApplyButton"},
                                                       {engine::Key::Down, "SubtitlesToggle"}};
  for (const auto& [key, target] : route) {
    for (int i = 0; i < 6 && selected() != target; ++i) Key(key);
    ASSERT_EQ(selected(), target);
  }
  Key(engine::Key::Enter);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(Store().GetInt(game::kSubtitles, -1), 0);

  // The menu made again reads the choice back into its tick box.
  toggle = OpenSubtitlesSwitch();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());

  // Off: the briefing's labels stay off, and it still ends when its subtitles do.
  ASSERT_TRUE(m_session.LoadLevel("Briefing_2"));
  engine::Log::Clear();
  float seen = 0;
  EXPECT_TRUE(PlayUntil(
      [&] {
        seen = std::max(seen, SubtitleAlpha());
        return BriefingLogCount("Subtitles ended") == 1;
      },
      30));
  EXPECT_EQ(seen, 0) << "a subtitle was drawn with the switch off";
  EXPECT_FALSE(Label("Subtitle")->Enabled());
  EXPECT_FALSE(Label("Subtitle2")->Enabled());
  EXPECT_EQ(BriefingLogCount("Sidestep: loading 2_0"), 1);
}

TEST(ScreenFramingTest, ThePortraitLensWidensUntilTheScreenFitsAcrossAndNoFurther) {
  struct Case {
    const char* what;
    float aspect;
    float distance;
    float expected;
  };
  // 7.4 units across at 8.4 away fill 2 * atan(3.7 / 8.4) = 47.5 degrees across.
  const Case cases[] = {
      {"landscape: the scene's lens already shows it", 16.0f / 9.0f, 8.4f, 38},
      {"portrait: widened", 9.0f / 16.0f, 8.4f, 76.1f},
      {"a sliver of a window: held at the widest lens", 0.1f, 8.4f, 120},
      {"no distance: the scene's lens", 9.0f / 16.0f, 0, 38},
      {"no shape yet: the scene's lens", 0, 8.4f, 38},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(game::ScreenFraming::FieldOfViewFor(c.aspect, c.distance, 7.4f, 38), c.expected, 0.1f)
        << c.what;
  }
}

}  // namespace briefingtest
