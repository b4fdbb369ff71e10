// Audio sources over frames: restarts, one-shots on top, loops and ends, volume and mute, pause,
// play on awake, refusals, and the world's backend, master volume and listener.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioFixtures.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/TypeInfo.h"

namespace audiotest {
namespace {

using engine::AudioSource;
using engine::PlayedSound;
using testing::_;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Ref;

// Turns counts of frames into seconds of sound: 6 frames come to 0.1 s and 30 frames to 0.5 s.
constexpr float kFrame = engine::HeadlessHost::kDefaultFrameDuration;

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, PlayStartsTheClipFromItsStartEveryTime) {
  PutClip("music/track0.wav", 2);
  AudioSource& music = Source("Music", "music/track0.wav");
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.PlaybackTime(), 0);
  host.RunFrames(30);
  EXPECT_NEAR(music.PlaybackTime(), 30 * kFrame, 1e-4);

  // The clip is 2 s long and still playing after half a second. Playing it again goes back to 0
  // instead of being ignored or adding a second copy.
  music.Play();
  EXPECT_EQ(music.PlaybackTime(), 0);
  host.RunFrames(1);
  EXPECT_NEAR(music.PlaybackTime(), kFrame, 1e-5);
  // An entry holds the frame of the start, the object's name, the clip, the volume, whether it
  // loops and whether it is a one-shot. The restart has an entry of its own at frame 30.
  EXPECT_THAT(Played(), ElementsAre(PlayedSound{0, "Music", "music/track0.wav", 1, false, false},
                                    PlayedSound{30, "Music", "music/track0.wav", 1, false, false}));
}

TEST_F(AudioSourceTest, AClipEndsAtItsLengthUnlessItLoops) {
  PutClip("turn.wav", 0.5f);
  struct Case {
    bool loop;
    int frames;
    bool playing;
    float time;
  };
  // The clip lasts 30 frames. The rows use 29 and 31 so that rounding at the exact end cannot
  // decide them. A loop takes off whole lengths: 40 frames are 0.667 s and leave 0.167 s, while 95
  // frames are 1.583 s and leave 0.083 s after three rounds.
  const Case cases[] = {
      {false, 29, true, 29 * kFrame},
      {false, 31, false, 0},
      {false, 40, false, 0},
      {true, 40, true, 40 * kFrame - 0.5f},
      {true, 95, true, 95 * kFrame - 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", frames " << c.frames);
    AudioSource& source = Source("Spinner", "turn.wav");
    source.SetLoop(c.loop);
    source.Play();
    host.RunFrames(c.frames);
    EXPECT_EQ(source.IsPlaying(), c.playing);
    EXPECT_NEAR(source.PlaybackTime(), c.time, 1e-3);
    // Each case works with a new source, so no sound or loop setting is left over from the one
    // before.
    world.Destroy(source.GetObject());
  }
}

TEST_F(AudioSourceTest, ASoundStartedDuringAFrameFirstMovesOnInTheNext) {
  PutClip("alert.wav", 1);
  audio().Clips().SetFolder("/nonexistent-sidestep-folder");
  AudioSource& board = Source("Board", "alert.wav");
  // The sounds must start from inside a frame, so the play is scheduled. Calling it directly would
  // start them between frames, where the next frame moves them on at once.
  board.ScheduleCall([&board] {
    board.Play();
    board.PlayOneShot({"missing.wav"});  // silence of length 0
  });
  host.RunFrames(1);  // the call runs in this frame's routine pass, before the audio pass
  // The audio pass of the same frame comes later but leaves new sounds alone. Counting that frame
  // would put the sound one frame ahead of what was heard.
  EXPECT_EQ(board.PlaybackTime(), 0);
  // The missing clip counts as played too, although its silence has no length.
  EXPECT_EQ(Played().size(), 2u);
  host.RunFrames(1);
  EXPECT_NEAR(board.PlaybackTime(), kFrame, 1e-6);
}

TEST_F(AudioSourceTest, SoundsGoOnWhileTheGameIsPaused) {
  PutClip("music.wav", 10);
  AudioSource& music = Source("Music", "music.wav");
  music.Play();
  // A time scale of 0 stops game time, but sounds advance by the real length of the frame: 60
  // frames still make 1 s.
  world.GetTime().SetTimeScale(0);
  host.RunFrames(60);
  EXPECT_NEAR(music.PlaybackTime(), 1.0f, 1e-3);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopWithoutStoppingTheMainClip) {
  PutClip("step.wav", 0.25f);
  PutClip("loop.wav", 1);
  AudioSource& effects = Source("Effects", "loop.wav");
  effects.SetVolume(0.8f);
  effects.SetLoop(true);
  effects.Play();
  host.RunFrames(6);
  effects.PlayOneShot({"step.wav"});
  // The number scales the source's volume and does not replace it: 0.8 times 0.5 gives the 0.4
  // recorded below.
  effects.PlayOneShot({"step.wav"}, 0.5f);  // two steps in quick succession overlap
  // The six frames of the main clip still stand, so neither one-shot restarted it or moved its
  // position.
  EXPECT_NEAR(effects.PlaybackTime(), 0.1f, 1e-4);
  EXPECT_THAT(Played(), ElementsAre(PlayedSound{0, "Effects", "loop.wav", 0.8f, true, false},
                                    PlayedSound{6, "Effects", "step.wav", 0.8f, false, true},
                                    PlayedSound{6, "Effects", "step.wav", 0.4f, false, true}));

  // Only one-shots: the source plays while they last.
  AudioSource& menu = Source("Menu");
  // This source has no clip of its own, so whether it plays depends on the one-shot alone. The
  // step lasts 0.25 s, or 15 frames: it still sounds after 14 and has ended after 16.
  menu.PlayOneShot({"step.wav"});
  host.RunFrames(14);
  EXPECT_TRUE(menu.IsPlaying());
  host.RunFrames(2);
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_TRUE(effects.IsPlaying());

  effects.PlayOneShot({"step.wav"});
  effects.Stop();  // the main clip and its one-shots
  EXPECT_FALSE(effects.IsPlaying());
  EXPECT_EQ(effects.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatPlaysAtOnce) {
  // A nice mock lets calls without an expectation pass silently, so the test only has to name the
  // calls it cares about.
  auto backend = std::make_unique<testing::NiceMock<MockAudioBackend>>();
  // The reference is taken before ownership moves to the audio system. The object itself stays
  // where it is, so the reference holds for as long as this backend is installed.
  MockAudioBackend& mock = *backend;
  audio().SetBackend(std::move(backend));
  PutClip("music.wav", 10);
  AudioSource& music = Source("Music", "music.wav");

  music.Play();
  music.Stop();
  EXPECT_CALL(mock, SetVolume(_, _)).Times(0);  // nothing plays: nothing to tell
  music.SetVolume(0.3f);
  // Checks the expectation of no calls here and removes it, so that the volume changes expected
  // below are not counted against it.
  testing::Mock::VerifyAndClearExpectations(&mock);

  // From here on the backend's calls must come in the order in which they are expected.
  testing::InSequence order;
  // The volume set while nothing played was kept and goes out with the start.
  EXPECT_CALL(mock, Start(Ref(music), _, FloatNear(0.3f, 1e-6), false));
  music.Play();
  EXPECT_CALL(mock, SetVolume(Ref(music), FloatNear(0.6f, 1e-6)));
  music.SetVolume(0.6f);
  EXPECT_CALL(mock, SetVolume(Ref(music), 0.0f));
  music.SetMute(true);
  // The one-shot gets the source's current volume, 0 while muted, apart from its own scale of 0.5.
  // The backend can then bring it back at the right level when the mute ends.
  EXPECT_CALL(mock, StartOneShot(Ref(music), _, 0.0f, 0.5f));
  music.PlayOneShot({"music.wav"}, 0.5f);
  // Muting did not overwrite the volume: the 0.6 set earlier comes back without being set again.
  EXPECT_CALL(mock, SetVolume(Ref(music), FloatNear(0.6f, 1e-6)));
  music.SetMute(false);
  EXPECT_TRUE(music.IsPlaying());  // a muted source went on playing
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
  AudioSource& knob = Source("Knob");
  // Values outside the range go to the nearer end. NaN compares false with everything, so clamping
  // by comparison alone could let it through; it is kept as 0.
  for (const auto& [asked, kept] : {std::pair{1.5f, 1.0f}, std::pair{-2.0f, 0.0f}, std::pair{0.35f, 0.35f},
                                    std::pair{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    knob.SetVolume(asked);
    EXPECT_EQ(knob.Volume(), kept) << asked;
  }
}

TEST_F(AudioSourceTest, PauseHoldsEverySoundAndUnPauseGoesOn) {
  auto backend = std::make_unique<testing::NiceMock<MockAudioBackend>>();
  MockAudioBackend& mock = *backend;
  audio().SetBackend(std::move(backend));
  PutClip("music.wav", 10);
  AudioSource& music = Source("Music", "music.wav");
  music.Play();
  host.RunFrames(6);

  // Pausing twice must reach the backend once: the second call finds the source paused already.
  // The same goes for resuming below.
  EXPECT_CALL(mock, Pause(Ref(music))).Times(1);
  music.Pause();
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  // Half a second passes while paused and adds nothing. The position stays at the 0.1 s reached
  // before, and after six more frames it stands at 0.2 s.
  host.RunFrames(30);
  EXPECT_NEAR(music.PlaybackTime(), 0.1f, 1e-4);

  EXPECT_CALL(mock, Resume(Ref(music))).Times(1);
  music.UnPause();
  music.UnPause();
  host.RunFrames(6);
  EXPECT_NEAR(music.PlaybackTime(), 0.2f, 1e-4);

  EXPECT_CALL(mock, SetLoop(Ref(music), true));
  music.SetLoop(true);
  EXPECT_CALL(mock, Stop(Ref(music)));
  music.Stop();
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesEnabled) {
  PutClip("hum.wav", 10);
  // The scene is built while inactive, so a source that is enabled with its object there makes no
  // sound yet.
  auto scene = world.NewScene("Level");
  engine::Object& speaker = scene->CreateObject("Speaker");
  auto* awake = speaker.AddComponent<AudioSource>();
  awake->SetClip({"hum.wav"});
  awake->SetPlayOnAwake(true);
  // Has a clip but does not ask to play on awake, so it must be absent from the record below.
  engine::Object& quiet = scene->CreateObject("Quiet");
  quiet.AddComponent<AudioSource>()->SetClip({"hum.wav"});
  engine::Object& empty = scene->CreateObject("Empty");
  empty.AddComponent<AudioSource>()->SetPlayOnAwake(true);  // no clip: nothing, and no complaint
  // These frames run before the scene is active. The first entry carries frame 2, which shows that
  // the sound began with the activation and not when the component was added.
  host.RunFrames(2);
  world.ActivateScene(std::move(scene));
  EXPECT_TRUE(awake->IsPlaying());

  speaker.SetActive(false);  // hiding the object stops its sound
  EXPECT_FALSE(awake->IsPlaying());
  host.RunFrames(1);
  // Showing the object again starts the sound at frame 3, and disabling the source right
  // afterwards stops it. Enabling it a frame later gives the third start, at frame 4.
  speaker.SetActive(true);
  awake->SetEnabled(false);
  host.RunFrames(1);
  awake->SetEnabled(true);
  EXPECT_THAT(Played(), ElementsAre(PlayedSound{2, "Speaker", "hum.wav", 1, false, false},
                                    PlayedSound{3, "Speaker", "hum.wav", 1, false, false},
                                    PlayedSound{4, "Speaker", "hum.wav", 1, false, false}));
  // The empty source above also became enabled. Playing on awake without a clip is skipped
  // quietly, while an explicit Play would log a refusal.
  EXPECT_THAT(engine::Log::Texts(), IsEmpty());
}

TEST_F(AudioSourceTest, AHiddenDisabledOrCliplessSourceRefusesToPlayWithALogLine) {
  PutClip("door.wav", 1);
  AudioSource& hidden = Source("Door", "door.wav");
  // The clip is in place, so the hidden object is the only reason left for refusing.
  hidden.GetObject().SetActive(false);
  hidden.Play();
  AudioSource& disabled = Source("Frame", "door.wav");
  disabled.SetEnabled(false);
  disabled.PlayOneShot({"door.wav"});
  AudioSource& clipless = Source("Lock");
  clipless.Play();
  // An empty clip reference is refused with its own text, which differs from that of a source that
  // has no main clip.
  clipless.PlayOneShot({});
  EXPECT_THAT(Played(), IsEmpty());
  EXPECT_THAT(
      engine::Log::Texts(),
      ElementsAre(
          "Cannot play Door (AudioSource): the source is disabled or its object inactive",
          "Cannot play a one-shot on Frame (AudioSource): the source is disabled or its object inactive",
          "Cannot play Lock (AudioSource): it has no clip",
          "Cannot play a one-shot on Lock (AudioSource): no clip was given"));
}

TEST_F(AudioSourceTest, AMissingClipFileLogsOnceAndPlaysSilence) {
  audio().Clips().SetFolder("/nonexistent-sidestep-folder");
  AudioSource& source = Source("Board", "sounds/pickup.wav");
  // The first play finds no file, logs it and keeps silence under that path. The one-shot and the
  // second play use the kept silence, which is why there are three records but one log line.
  source.Play();
  source.PlayOneShot({"sounds/pickup.wav"});
  source.Play();
  EXPECT_THAT(engine::Log::Texts(),
              ElementsAre("Cannot load audio clip \"sounds/pickup.wav\": no such file; it plays as silence"));
  EXPECT_EQ(Played().size(), 3u);
  // Even a sound of length 0 counts as playing until the audio pass of the next frame ends it.
  EXPECT_TRUE(source.IsPlaying());
  host.RunFrames(1);
  EXPECT_FALSE(source.IsPlaying());  // silence of length 0 ends at once
}

TEST_F(AudioSourceTest, AProvidedClipIsMadeOnItsFirstPlayAndMadeAgainAfterAClear) {
  audio().Clips().SetFolder("/nonexistent-sidestep-folder");
  // Counts the runs of the maker, which shows when a clip is really built and when a kept one is
  // used.
  int made = 0;
  std::vector<std::string> dropped;
  audio().Clips().SetUnloadHook([&dropped](const engine::AudioClip& clip) { dropped.push_back(clip.path); });
  // This clip has 8 samples and the provided one has 800, so the size checked later tells which of
  // the two was played.
  audio().Clips().Put({"sounds/made.wav", 8000, 1, std::vector<float>(8, 0.0f)});
  audio().Clips().Provide("sounds/made.wav", [&made] {
    ++made;
    return engine::AudioClip{"", 8000, 1, std::vector<float>(800, 0.25f)};
  });
  EXPECT_THAT(dropped, ElementsAre("sounds/made.wav"));  // the clip put before gives way
  EXPECT_EQ(made, 0);
  // A provided clip can be had before it has been made: it is known by its path, but no samples
  // are in memory yet.
  EXPECT_TRUE(audio().Clips().Has("sounds/made.wav"));
  EXPECT_FALSE(audio().Clips().IsLoaded("sounds/made.wav"));

  AudioSource& source = Source("Board", "sounds/made.wav");
  source.Play();
  source.PlayOneShot({"sounds/made.wav"});
  // The play made the clip, and the one-shot found it loaded.
  EXPECT_EQ(made, 1);
  const engine::AudioClip& clip = audio().Clips().Load({"sounds/made.wav"});
  EXPECT_EQ(clip.path, "sounds/made.wav");  // named by its path, whatever the maker called it
  EXPECT_EQ(clip.samples.size(), 800u);
  EXPECT_TRUE(engine::Log::Texts().empty());  // no file was looked for

  source.Stop();
  // Clearing drops the loaded samples but keeps the maker, so the path is still known and the next
  // play builds the clip a second time.
  audio().Clips().Clear();
  EXPECT_TRUE(audio().Clips().Has("sounds/made.wav"));
  source.Play();
  EXPECT_EQ(made, 2);
}

TEST_F(AudioSourceTest, ADestroyedSourceIsStoppedAndForgottenByTheBackend) {
  auto backend = std::make_unique<testing::NiceMock<MockAudioBackend>>();
  MockAudioBackend& mock = *backend;
  audio().SetBackend(std::move(backend));
  PutClip("alarm.wav", 10);
  AudioSource& alarm = Source("Alarm", "alarm.wav");
  alarm.Play();
  // The sound must be stopped while the backend still knows the source. Forgetting it first would
  // leave nothing to stop.
  testing::InSequence order;
  EXPECT_CALL(mock, Stop(Ref(alarm)));
  EXPECT_CALL(mock, Forget(Ref(alarm)));
  world.Destroy(alarm.GetObject());
  // Gives the removal a frame to finish, so the calls may come at the Destroy or during this
  // frame.
  host.RunFrames(1);
}

TEST_F(AudioSourceTest, ANewBackendStopsWhatPlaysAndTakesTheMasterVolume) {
  PutClip("music.wav", 10);
  AudioSource& music = Source("Music", "music.wav");
  music.Play();
  // The master volume is held to the range up to 1, like a source's own volume.
  audio().SetMasterVolume(1.7f);
  EXPECT_EQ(audio().MasterVolume(), 1.0f);
  audio().SetMasterVolume(0.25f);
  EXPECT_EQ(audio().Silent()->MasterVolume(), 0.25f);

  auto backend = std::make_unique<testing::NiceMock<MockAudioBackend>>();
  // Expected before the backend is handed over, because it is told the master volume while it is
  // being installed. A new backend would otherwise start at its own level.
  EXPECT_CALL(*backend, SetMasterVolume(0.25f));
  audio().SetBackend(std::move(backend));
  // The sounds of the old backend are not moved to the new one; whoever wants them must play them
  // again. With the mock installed there is no silent backend to be found.
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(audio().Silent(), nullptr);

  // A silent backend again, and one made from it, are each found as the silent one.
  auto silent = std::make_unique<engine::SilentAudioBackend>();
  engine::SilentAudioBackend* installed = silent.get();
  audio().SetBackend(std::move(silent));
  EXPECT_EQ(audio().Silent(), installed);
  EXPECT_EQ(audio().Silent()->MasterVolume(), 0.25f);
  // A type derived from the silent backend must be found as well, so a test for the exact type
  // would not be enough.
  struct MadeFromSilent : engine::SilentAudioBackend {};
  auto madeFromSilent = std::make_unique<MadeFromSilent>();
  installed = madeFromSilent.get();
  audio().SetBackend(std::move(madeFromSilent));
  EXPECT_EQ(audio().Silent(), installed);
}

TEST_F(AudioSourceTest, TheListenerFollowsTheFirstEnabledAudioListener) {
  // Made first but disabled, so it has to be passed over. It stays at the origin, which would show
  // in the position checked below if it were followed.
  engine::Object& off = world.CreateObject("OffCamera");
  off.AddComponent<engine::AudioListener>()->SetEnabled(false);
  engine::Object& camera = world.CreateObject("Camera");
  camera.AddComponent<engine::AudioListener>();
  camera.GetTransform().SetPosition({1, 2, 3});
  camera.GetTransform().SetEulerAngles({0, 90, 0});
  // The result is not used. Nothing above has asked for this world's audio, and the call does so
  // before the frame that is to place the listener.
  audio();
  host.RunFrames(1);
  EXPECT_EQ(audio().Silent()->ListenerPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(audio().Silent()->ListenerRotation(), engine::Quaternion::Euler(0, 90, 0));
}

TEST_F(AudioSourceTest, SceneDataSetsTheFieldsAndBindsTheOperations) {
  const engine::TypeInfo& type = engine::TypeOf<AudioSource>();
  std::vector<std::string> fields;
  for (const engine::FieldInfo* field : type.AllFields()) fields.push_back(field->name);
  // The names and their order are both fixed here, so a field that is added, renamed or moved must
  // be changed in this list too.
  EXPECT_THAT(fields, ElementsAre("clip", "volume", "loop", "playOnAwake", "mute"));

  PutClip("shot.wav", 1);
  AudioSource& rifle = Source("Rifle");
  // Reading a field needs a reader that can resolve references to objects, components and
  // templates. The clip and the volume are plain values, so this one refuses every reference.
  struct NoReferences : engine::FieldReader {
    bool ReadObject(const engine::Value&, engine::Object*&, std::string&) override { return false; }
    bool ReadComponent(const engine::Value&, const engine::TypeInfo&, engine::Component*&,
                       std::string&) override {
      return false;
    }
    bool ReadTemplate(const engine::Value&, engine::Object*&, std::string&) override { return false; }
  } reader;
  std::string error;
  // Goes by field name, as scene data does, and not through the setters. A failed read ends the
  // test, since the sound checked below depends on both values.
  ASSERT_TRUE(type.FindField("clip")->read(rifle, engine::Value("shot.wav"), reader, error));
  ASSERT_TRUE(type.FindField("volume")->read(rifle, engine::Value(0.5), reader, error));
  // Operations are looked up by name and take a list of arguments, which is empty here. The
  // recorded clip and the volume of 0.5 show that the fields read above are the ones Play uses.
  type.FindOperation("Play")->call(rifle, {});
  EXPECT_THAT(Played(), ElementsAre(PlayedSound{0, "Rifle", "shot.wav", 0.5f, false, false}));
  type.FindOperation("Pause")->call(rifle, {});
  EXPECT_FALSE(rifle.IsPlaying());
  type.FindOperation("UnPause")->call(rifle, {});
  type.FindOperation("Stop")->call(rifle, {});
  EXPECT_EQ(rifle.PlaybackTime(), 0);
}

}  // namespace
}  // namespace audiotest
