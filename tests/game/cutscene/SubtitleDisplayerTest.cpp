// The subtitles' cross-fade on its clock (the two-entry example with fades of 0.9 s), the text
// chosen by language, labels switched off, the music muted and given back, and a cut-scene scene
// played to its end with its video missing or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/platform/Cursor.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/video/Video.h"
#include "engine/video/VideoPlayer.h"
#include "game/cutscene/Briefing.h"
#include "game/cutscene/SubtitleDisplayer.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool Logged(const std::string& text) {
  for (const std::string& line : engine::Log::Texts())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

int CountLogged(const std::string& text) {
  int count = 0;
  for (const std::string& line : engine::Log::Texts()) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

void UseLanguage(const char* code) {
  engine::Localization& localization = engine::Localization::Instance();
  localization.SetTable(
      engine::TranslationTable::Parse("key,01 English,02 Русский,03 Deutsch\nhello,hi,привет,hallo\n"));
  localization.ChangeLanguage(code);
}

// A subtitle displayer on two labels, built as a scene would set it, with a persistent music
// player of its own beside it.
class SubtitleTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Clear();
    UseLanguage("01");
  }

  engine::AudioSource& AddMusic(float volume) {
    engine::Object& music = World().CreateObject("Music");
    World().KeepAcrossLoads(music);
    auto* source = music.AddComponent<engine::AudioSource>();
    source->SetVolume(volume);
    return *source;
  }

  // The displayer is made last, on an object made active only once its fields are set.
  game::SubtitleDisplayer& Make(bool subsEnabled = true, float fadeTime = 0.9f) {
    m_first = MakeLabel("Subtitle");
    m_second = MakeLabel("Subtitle2");
    engine::Object& video = World().CreateObject("Main Camera");
    video.SetActive(false);
    m_player = video.AddComponent<engine::VideoPlayer>();
    m_player->playOnAwake = false;  // the subtitles alone: their tests need no video
    video.SetActive(true);
    engine::Object& object = World().CreateObject("Subtitles");
    object.SetActive(false);
    auto* displayer = object.AddComponent<game::SubtitleDisplayer>();
    displayer->myPlayer = m_player;
    displayer->Subtitle.path = "subtitles/Worked.scene.srt";
    displayer->subsEn.path = "subtitles/Worked.en.srt";
    displayer->subsRu.path = "subtitles/Worked.ru.srt";
    displayer->Text = m_first;
    displayer->Text2 = m_second;
    displayer->subsEnabled = subsEnabled;
    displayer->FadeTime = fadeTime;
    object.SetActive(true);
    return *displayer;
  }

  engine::Text* MakeLabel(const char* name) {
    engine::Object& object = World().CreateObject(name);
    auto* text = object.AddComponent<engine::Text>();
    text->color = {1, 1, 1, 0.6f};
    return text;
  }

  void Play(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) m_session.Step(kFrame);
  }
  engine::World& World() { return m_session.GetWorld(); }

  game::GameSession m_session{{SIDESTEP_FIXTURES_FOLDER, {}}};
  engine::Text* m_first = nullptr;
  engine::Text* m_second = nullptr;
  engine::VideoPlayer* m_player = nullptr;
};

TEST_F(SubtitleTest, TwoEntriesCrossFadeOnTheClockAndTheLastTextStaysAsTheMenuLoads) {
  game::SubtitleDisplayer& displayer = Make();
  displayer.BeginAll();
  // The clock starts after both labels have faded out: 2 x 0.9 s.
  Play(1.8f);
  EXPECT_FLOAT_EQ(m_first->color.a, 0);
  EXPECT_NEAR(m_second->color.a, 0, 0.01f) << "its fade's last step comes in the next frame";
  struct Moment {
    float clock;  // seconds of the subtitle clock
    const char* firstText;
    float firstAlpha;  // kMidFade: strictly between 0 and 1; kAny: not checked
  };
  constexpr float kMidFade = -1;
  constexpr float kAny = -2;
  // At 0 the blank entry keeps the routine busy for 0.3 + 0.9 s; the first entry is taken at 1.2
  // and fades in from 1.5; the blank entry fades it out from 3; the second is taken at 5 and
  // fades in from 5.3; just after 7 the subtitles end with the second text shown. The moments the
  // design names are each a frame or two late: a routine resumes in the frame after its wait ends.
  const Moment moments[] = {{0.05f, "", 0},
                            {1.1f, "", 0},
                            {1.25f, "first", 0},
                            {1.45f, "first", 0},
                            {1.55f, "first", kAny},
                            {1.95f, "first", kMidFade},
                            {2.5f, "first", 1},
                            {3.05f, "first", kAny},
                            {3.4f, "first", kMidFade},
                            {4.0f, "first", 0},
                            {5.05f, "second", 0},
                            {5.25f, "second", 0},
                            {5.8f, "second", kMidFade},
                            {6.3f, "second", 1},
                            {7.05f, "second", 1},
                            {7.2f, "second", 1}};
  float clock = 0;
  for (const Moment& moment : moments) {
    Play(moment.clock - clock);
    clock = moment.clock;
    std::printf("clock %.2f s: Subtitle \"%s\" alpha %.3f, Subtitle2 \"%s\" alpha %.3f%s\n", clock,
                m_first->GetText().c_str(), m_first->color.a, m_second->GetText().c_str(), m_second->color.a,
                Logged("Subtitles ended") ? " (subtitles ended)" : "");
    EXPECT_EQ(m_first->GetText(), moment.firstText) << "clock " << clock;
    if (moment.firstAlpha == kMidFade) {
      EXPECT_GT(m_first->color.a, 0.02f) << "clock " << clock;
      EXPECT_LT(m_first->color.a, 0.98f) << "clock " << clock;
    } else if (moment.firstAlpha != kAny) {
      EXPECT_NEAR(m_first->color.a, moment.firstAlpha, 1e-4f) << "clock " << clock;
    }
    EXPECT_EQ(Logged("Subtitles ended"), clock > 7) << "clock " << clock;
  }
  EXPECT_TRUE(Logged("MainMenuGameFull")) << "the menu's load is asked for";
}

TEST_F(SubtitleTest, TheLanguageChoosesTheTextAndAnyOtherKeepsTheScenes) {
  struct Case {
    const char* language;
    const char* path;
    const char* firstText;
  };
  const Case cases[] = {{"01", "subtitles/Worked.en.srt", "first"},
                        {"02", "subtitles/Worked.ru.srt", "первый"},
                        {"03", "subtitles/Worked.scene.srt", "scene"}};
  for (const Case& c : cases) {
    UseLanguage(c.language);
    game::SubtitleDisplayer& displayer = Make();
    EXPECT_EQ(displayer.Subtitle.path, c.path) << c.language;
    displayer.BeginAll();
    Play(1.8f + 1.6f);
    const std::string shown = m_first->GetText() + m_second->GetText();
    EXPECT_EQ(shown, c.firstText) << c.language;
    World().Destroy(displayer.GetObject());
    Play(kFrame);
  }
}

TEST_F(SubtitleTest, SwitchedOffLabelsShowNothingYetTheCutSceneEndsOnTime) {
  game::SubtitleDisplayer& displayer = Make(false);
  displayer.BeginAll();
  EXPECT_FALSE(m_first->Enabled());
  EXPECT_FALSE(m_second->Enabled());
  Play(1.8f + 6.9f);
  EXPECT_FALSE(Logged("Subtitles ended"));
  Play(0.3f);
  EXPECT_TRUE(Logged("Subtitles ended"));
}

TEST_F(SubtitleTest, TheMusicIsMutedForTheVideoAndComesBackAtItsSetting) {
  struct Case {
    float before;  // the music's volume when the cut-scene starts
    float stored;  // "mySoundMusic"
  };
  const Case cases[] = {{0.7f, 0.4f}, {0.0f, 0.4f}, {0.5f, 0.0f}};
  for (const Case& c : cases) {
    engine::Preferences::Store().SetFloat(game::kMusicVolume, c.stored);
    engine::AudioSource& music = AddMusic(c.before);
    game::SubtitleDisplayer& displayer = Make();
    EXPECT_EQ(displayer.myAsyncAudio.Get(), &music) << "found among the persistent objects";
    EXPECT_FLOAT_EQ(music.Volume(), 0) << c.before;
    EXPECT_FLOAT_EQ(m_player->GetDirectAudioVolume(0), c.stored)
        << "the video's sound follows the music setting";
    EXPECT_FALSE(engine::Cursor::Visible());
    displayer.BeginAll();
    Play(1.8f + 7.2f);
    ASSERT_TRUE(Logged("Subtitles ended"));
    EXPECT_FLOAT_EQ(music.Volume(), c.stored) << c.before;
    World().Destroy(displayer.GetObject());
    World().Destroy(music.GetObject());
    Play(kFrame);
    engine::Log::Clear();
  }
}

TEST_F(SubtitleTest, AFadeTimeIsCutDownToWholeTenthsOfASecond) {
  const std::pair<float, float> cases[] = {
      {0.9f, 0.9f}, {0.97f, 0.9f}, {1.0f, 1.0f}, {0.35f, 0.3f}, {0.05f, 0.0f}};
  for (const auto& [given, used] : cases) {
    game::SubtitleDisplayer& displayer = Make(true, given);
    EXPECT_FLOAT_EQ(displayer.FadeTime, used) << given;
    World().Destroy(displayer.GetObject());
    Play(kFrame);
  }
}

TEST_F(SubtitleTest, NoSubtitleFileEndsAtTheFirstLookAndNoMusicIsLeftAlone) {
  game::SubtitleDisplayer& displayer = Make();
  displayer.Subtitle.path = "subtitles/None.srt";
  displayer.BeginAll();
  Play(1.8f + 2 * kFrame);
  EXPECT_TRUE(Logged("Subtitle file is null"));
  EXPECT_TRUE(Logged("Subtitles ended"));
  EXPECT_EQ(displayer.myAsyncAudio.Get(), nullptr);
}

TEST_F(SubtitleTest, TheBriefingRaisesItsStartThenPlaysTheCamerasVideoAndSaysWhenItIsOver) {
  struct Case {
    bool withPlayer;
    bool warned;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    engine::Log::Clear();
    engine::VideoPlayer* player = nullptr;
    if (c.withPlayer) {
      engine::Object& camera = World().CreateObject("Main Camera");
      camera.SetActive(false);
      player = camera.AddComponent<engine::VideoPlayer>();
      player->playOnAwake = false;
      player->url.path = "videos/Intro.webm";
      camera.SetActive(true);
    }
    engine::Object& object = World().CreateObject("Briefing");
    object.SetActive(false);
    auto* briefing = object.AddComponent<game::Briefing>();
    bool startedBeforeVideo = false;
    briefing->startEvent.AddListener(
        [&](const engine::Argument&) { startedBeforeVideo = player == nullptr || !player->HasFailed(); });
    object.SetActive(true);
    Play(2 * kFrame);
    EXPECT_TRUE(startedBeforeVideo) << c.withPlayer;
    if (player != nullptr) {
      EXPECT_TRUE(player->HasFailed()) << "the fixtures hold no video: it was asked to play";
    }
    EXPECT_EQ(Logged("no video player"), c.warned) << c.withPlayer;
    briefing->End();
    EXPECT_EQ(engine::Log::Texts().back(), "А на этом все!");
    World().Destroy(object);
    if (player != nullptr) World().Destroy(player->GetObject());
    Play(kFrame);
  }
}

// The shipped cut-scene scene, played headless to its end, with its video file swapped for a
// missing or a damaged one: one line says so, and the subtitles still run the scene to the menu.
TEST(CutsceneSceneTest, AMissingOrDamagedVideoCostsOneLineAndTheSceneStillEndsAsItDoesWithItsVideo) {
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  UseLanguage("01");
  testsupport::TempFolder folder("cutscene-videos");
  std::filesystem::create_directories(folder.Path() / "videos");
  std::ofstream(folder.Path() / "videos" / "Cutscene_1.webm") << "not a video at all";
  struct Case {
    const char* what;
    std::string videos;  // where the video is looked up
    int warnings;        // lines saying the video cannot be played
  };
  const Case cases[] = {{"damaged", folder.Path().string(), 1},
                        {"missing", (folder.Path() / "nothing").string(), 1},
                        {"made by the build", SIDESTEP_VIDEOS_FOLDER, 0}};
  for (const Case& c : cases) {
    game::GameSession session{
        {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders}};
    session.GetWorld().Module<engine::Video>().SetFolders({c.videos});
    engine::Log::Clear();
    ASSERT_TRUE(session.GetScenes().LoadScene("Cutscene_1")) << c.what;
    for (int frame = 0; frame < 60 * 28; ++frame) session.Step(kFrame);
    EXPECT_EQ(CountLogged("cannot be played"), c.warnings) << c.what;
    EXPECT_TRUE(Logged("Subtitles ended")) << c.what;
    EXPECT_TRUE(Logged("loading MainMenuGameFull")) << c.what;
    // The video is as long as its subtitles and a second more: it ends first.
    EXPECT_EQ(Logged("А на этом все!"), c.warnings == 0) << c.what;
  }
}

}  // namespace
