// The one music player: three scene loads leave one, playing on without a restart, at the stored
// music volume; a track that does not exist is refused; the effect operations overlap or restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AsyncLevelMusic.h"
#include "game/audio/FootSteps.h"
#include "game/audio/MusicTracks.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameSession.h"
#include "game/session/GameTypes.h"
#include "game/session/LevelCatalog.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a whole game session on the game's data folder. The session is a member with an
// initializer, so it is built before SetUp, and clearing the log there also drops whatever its
// construction wrote.
class MusicPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Clear();
  }
  // Steps whole frames, so the time played can exceed the request by up to about a frame. Checks
  // on playback time leave room for that.
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) m_session->Step(kFrame);
  }
  std::vector<game::AsyncLevelMusic*> Players() {
    return m_session->GetWorld().FindComponents<game::AsyncLevelMusic>();
  }
  // Loads the level and waits until it is the scene.
  void Load(const std::string& level) {
    // A failed ASSERT leaves only this helper. The calling test goes on, and its own check of the
    // players then stops it.
    ASSERT_TRUE(m_session->LoadLevel(level));
    Play(0.1f);
  }
  // Only sounds from the source named MusicPlayer count, so effects cannot disturb the tally. The
  // result is a copy made at the call, and a test must ask again after a further load.
  std::vector<engine::PlayedSound> MusicPlayed() {
    std::vector<engine::PlayedSound> music;
    for (const engine::PlayedSound& sound :
         m_session->GetWorld().Module<engine::Audio>().Silent()->Played()) {
      if (sound.source == "MusicPlayer") music.push_back(sound);
    }
    return music;
  }

  std::unique_ptr<game::GameSession> m_session = std::make_unique<game::GameSession>(game::GameSessionDesc{
      SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
};

TEST_F(MusicPlayerTest, ThreeSceneLoadsLeaveOnePlayerPlayingTrackZeroWithoutARestart) {
  // The volume is stored before the first load because the player starts its track during that
  // load.
  engine::Preferences::Store().SetFloat(game::kMusicVolume, 0.4f);
  Load("1_0");
  ASSERT_EQ(Players().size(), 1u);
  game::AsyncLevelMusic* first = Players()[0];
  // This reference is used across the later loads, which holds only because the player survives
  // them. The loop checks that by comparing the pointer.
  engine::AudioSource& source = *first->myAudioSource;
  ASSERT_EQ(MusicPlayed().size(), 1u);
  EXPECT_EQ(MusicPlayed()[0].clip, "music/chapter1");
  EXPECT_TRUE(MusicPlayed()[0].loop);
  EXPECT_FLOAT_EQ(MusicPlayed()[0].volume, 0.4f);
  EXPECT_GT(m_session->GetWorld().Module<engine::Audio>().Clips().Load(source.Clip()).Length(), 60.0f);
  for (const char* level : {"1_1", "1_0", "1_2"}) {
    SCOPED_TRACE(level);
    const float before = source.PlaybackTime();
    Load(level);
    Play(0.5f);
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_EQ(Players()[0], first);
    // Load plays about 0.1 s and Play another 0.5 s, so an unbroken track gains about 0.6 s. A
    // restart would leave it near 0.6 s in all, far short of the bar by the second pass, when the
    // time before is already about 0.7 s.
    EXPECT_GT(source.PlaybackTime(), before + 0.5f) << "the track goes on through the load";
  }
  EXPECT_EQ(MusicPlayed().size(), 1u) << "never started again";
}

TEST_F(MusicPlayerTest, ATrackIsChosenFromItsStartAndOneThatDoesNotExistIsRefused) {
  Load("1_0");
  game::AsyncLevelMusic& player = *Players()[0];
  // A second of the first track passes before the change, so a time below 0.2 s afterwards shows
  // that the new track began at its start and did not take over the old position.
  Play(1);
  player.ChangeAudioChapter(3);
  Play(0.1f);
  // Tracks count from zero and the clips from one, so track 3 is chapter4.
  EXPECT_EQ(player.myAudioSource->Clip().path, "music/chapter4");
  EXPECT_LT(player.myAudioSource->PlaybackTime(), 0.2f);
  EXPECT_EQ(player.currentChapter, 0) << "only the menu's choice moves it";
  engine::Log::Clear();
  // Both values lie just outside the range 0 to 4. Each must leave the clip alone and write one
  // log line, and the log was cleared first so that exactly two are expected.
  player.ChangeAudioChapter(5);
  player.ChangeAudioChapter(-1);
  EXPECT_EQ(player.myAudioSource->Clip().path, "music/chapter4");
  EXPECT_EQ(engine::Log::Lines().size(), 2u);
}

TEST_F(MusicPlayerTest, ATrackWhoseScoreArrivesLaterStartsThenAndABadScoreLeavesItSilent) {
  engine::AudioClips& clips = m_session->GetWorld().Module<engine::Audio>().Clips();
  // This has to come before the load, so that the player meets a track whose score is still
  // awaited.
  game::MusicTracks::AwaitScores(clips);
  Load("1_0");
  engine::AudioSource& source = *Players()[0]->myAudioSource;
  EXPECT_EQ(clips.Load(source.Clip()).Length(), 0) << "silence until the score comes";
  for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  engine::Log::Clear();
  game::MusicTracks::ProvideScore(m_session->GetWorld(), 0, "tempo 90\npattern a lead c4 - - -\ntrack t: a\n");
  Play(0.1f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.PlaybackTime(), 0.2f) << "from its start";
  // At tempo 90 a sixteenth lasts 15 / 90 s, about 0.167 s. The pattern is one note held over four
  // steps, so the clip is about 0.667 s long.
  EXPECT_NEAR(clips.Load(source.Clip()).Length(), 4 * 15.0f / 90, 0.01f);
  // Track 1 is not the one playing, and q4 is no note. The refusal is logged under the clip's
  // name, and the clip keeps its length of zero.
  game::MusicTracks::ProvideScore(m_session->GetWorld(), 1, "tempo 90\npattern a lead q4\ntrack t: a\n");
  const std::vector<std::string> lines = engine::Log::Texts();
  ASSERT_EQ(lines.size(), 2u);  // the track that started, and the score refused
  EXPECT_EQ(lines[0], "Sidestep: the music plays music/chapter1, made from its score");
  EXPECT_NE(lines[1].find("music/chapter2"), std::string::npos) << lines[1];
  EXPECT_EQ(clips.Load({"music/chapter2"}).Length(), 0);
}

TEST(FootStepsTest, StepsOverlapWhileAnEnemysStepRestarts) {
  game::RegisterGameTypes();
  engine::World world;
  engine::HeadlessHost host{world};
  engine::Object& object = world.CreateObject("Steps");
  auto* source = object.AddComponent<engine::AudioSource>();
  source->SetClip({"sounds/enemy-step"});
  auto* steps = object.AddComponent<game::FootSteps>();
  steps->myAudioSource = source;
  steps->playerWalkClip = {"sounds/step"};
  steps->deathClip = {"sounds/death"};
  steps->menuClip = {"sounds/menu-click"};
  steps->shootClip = {"sounds/shot"};
  host.RunFrames(1);
  steps->Step();
  steps->Step();
  steps->EnemyStep();
  // These frames let the first enemy step advance, so the next call really interrupts a sound in
  // progress.
  host.RunFrames(2);
  steps->EnemyStep();
  steps->Death();
  steps->MenuClick();
  steps->Shoot();
  steps->Spinner();
  const auto& played = world.Module<engine::Audio>().Silent()->Played();
  std::vector<std::pair<std::string, bool>> heard;
  for (const engine::PlayedSound& sound : played) heard.emplace_back(sound.clip, sound.oneShot);
  // The flag is true for a one-shot, which sounds over whatever is playing, and false for a start
  // of the source itself. The enemy step and the spinner both use the source's own clip, so each
  // begins it anew.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"sounds/step", true},        {"sounds/step", true},       {"sounds/enemy-step", false},
      {"sounds/enemy-step", false}, {"sounds/death", true},      {"sounds/menu-click", true},
      {"sounds/shot", true},        {"sounds/enemy-step", false}};
  EXPECT_EQ(heard, expected);
  // No frame runs after the spinner's call, so the time is still exactly zero.
  EXPECT_EQ(source->PlaybackTime(), 0) << "the last restart begins at the start";
}

}  // namespace
