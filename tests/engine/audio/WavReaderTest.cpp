// WAVE decoding of tiny files written here byte by byte, the clip cache that reads them from the
// data folder, and the one log line and silence for a file that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/WavReader.h"
#include "engine/scene/SceneReader.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::WavReader;
using testing::ElementsAre;
using testing::FloatEq;

// Builds small WAVE files with WaveBytes and checks what WavReader::Decode and the AudioClips
// cache make of them. The decoder tests hand it bytes directly and look at the scaled samples, or
// at the error string when it returns false. The cache tests go through a folder on disk, set with
// SetFolder before the first Load; there a failure gives the caller an empty clip and puts the
// reason in the log. The last test reaches the same cache through a scene, so the path check is
// also seen to hold for paths that come from scene data.
TEST(WavReaderTest, Pcm8Pcm16AndFloat32FilesDecodeToTheirSamples) {
  AudioClip mono;
  std::string error;
  // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1, while
  // 32767 stays just below 1.
  const std::string pcm = WaveBytes().Format(1, 1, 8000, 16).Pcm16({0, 16384, -32768, 32767, -8192}).File();
  ASSERT_TRUE(WavReader::Decode(pcm, mono, error)) << error;
  EXPECT_EQ(mono.sampleRate, 8000);
  EXPECT_EQ(mono.channels, 1);
  EXPECT_THAT(mono.samples, ElementsAre(0.0f, 0.5f, -1.0f, FloatEq(32767 / 32768.0f), -0.25f));
  EXPECT_FLOAT_EQ(mono.Length(), 5 / 8000.0f);

  AudioClip stereo;
  const std::string floats = WaveBytes().Format(3, 2, 44100, 32).Float32({0.25f, -0.25f, 1, -1}).File();
  ASSERT_TRUE(WavReader::Decode(floats, stereo, error)) << error;
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.FrameCount(), 2u);
  EXPECT_THAT(stereo.samples, ElementsAre(0.25f, -0.25f, 1.0f, -1.0f));

  // 8-bit samples are unsigned around 128.
  AudioClip bytes;
  // Each byte b becomes (b - 128) / 128: 0x80 gives 0, 0xFF 127/128, 0x00 -1 and 0xC0 (192) 0.5.
  // The length is given because the zero byte would end a plain literal.
  const std::string pcm8 = WaveBytes().Format(1, 2, 11025, 8).Chunk("data", std::string("\x80\xFF\x00\xC0", 4)).File();
  ASSERT_TRUE(WavReader::Decode(pcm8, bytes, error)) << error;
  EXPECT_EQ(bytes.channels, 2);
  EXPECT_EQ(bytes.sampleRate, 11025);
  EXPECT_THAT(bytes.samples, ElementsAre(0.0f, 127 / 128.0f, -1.0f, 0.5f));
}

TEST(WavReaderTest, ExtensibleHeadersOddChunksAndAWrongRiffSizeAreRead) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<float> samples;
  };
  std::string wrongSize = WaveBytes().Format(1, 1, 100, 16).Pcm16({16384}).File();
  // Bytes 4 to 7 hold the RIFF size; with 0 there, the decoder has to go by the bytes it was
  // given.
  wrongSize[4] = wrongSize[5] = wrongSize[6] = wrongSize[7] = 0;
  // The fifth argument of Format is the real sample format behind the extensible tag 0xFFFE: 1 for
  // PCM, 3 for float. RIFF starts chunks at even offsets, so after the 3 bytes of "abc" a pad byte
  // must be skipped or the data chunk is missed. In the last case 00 40 is 16384, or 0.5, and the
  // lone third byte is dropped.
  const Case cases[] = {
      {"extensible PCM", WaveBytes().Format(0xFFFE, 1, 100, 16, 1).Pcm16({-16384}).File(), {-0.5f}},
      {"extensible float", WaveBytes().Format(0xFFFE, 1, 100, 32, 3).Float32({0.75f}).File(), {0.75f}},
      {"odd chunk before the data",
       WaveBytes().Format(1, 1, 100, 16).Chunk("LIST", "abc").Pcm16({16384}).File(),
       {0.5f}},
      {"data before the format", WaveBytes().Pcm16({16384}).Format(1, 1, 100, 16).File(), {0.5f}},
      {"RIFF size of 0", wrongSize, {0.5f}},
      {"a stray byte after whole frames",
       WaveBytes().Format(1, 1, 100, 16).Chunk("data", std::string("\x00\x40\x01", 3)).File(),
       {0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(WavReader::Decode(c.file, clip, error)) << error;
    EXPECT_EQ(clip.samples, c.samples);
  }
}

TEST(WavReaderTest, FilesItCannotReadAreRefusedWithTheReason) {
  struct Case {
    std::string file;
    const char* error;
  };
  // Each file is wrong in one way, so the message shows which check refused it. As data may come
  // before the format, a missing format chunk is known only once the chunks have all been walked.
  // The 400 is the size the data chunk claims while it holds 2 bytes, and "short" is 5 bytes where
  // a format chunk needs at least 16.
  const Case cases[] = {
      {"OggS and more bytes", "it is not a WAVE file"},
      {"RIFF", "it is not a WAVE file"},
      {WaveBytes().Pcm16({1}).File(), "it has no format chunk"},
      {WaveBytes().Format(1, 1, 100, 16).File(), "it has no data chunk"},
      {WaveBytes().Format(1, 1, 100, 16).Chunk("data", std::string("\x01\x02", 2), 400).File(),
       "its data chunk is cut short"},
      {WaveBytes().Chunk("fmt ", "short").Pcm16({1}).File(), "its format chunk is too short"},
      {WaveBytes().Format(1, 0, 100, 16).Pcm16({1}).File(), "it has no channels"},
      {WaveBytes().Format(1, 1, 0, 16).Pcm16({1}).File(), "its sample rate is 0"},
      {WaveBytes().Format(1, 1, 100, 24).Pcm16({1}).File(),
       "its samples are format 1 with 24 bits (8- or 16-bit PCM or 32-bit float expected)"},
      {WaveBytes().Format(3, 1, 100, 64).Pcm16({1}).File(),
       "its samples are format 3 with 64 bits (8- or 16-bit PCM or 32-bit float expected)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(WavReader::Decode(c.file, clip, error));
    // The whole text counts, because the cache puts this reason into its own log line.
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(clip.samples.empty());
  }
}

// GoogleTest makes a new fixture object for each test, so no test finds another's files in the
// folder.
class AudioClipsTest : public AudioTest {
 protected:
  TempFolder folder;
};

TEST_F(AudioClipsTest, ClipsAreReadFromTheDataFolderOnceAndKept) {
  std::filesystem::create_directories(folder.Path() / "sounds");
  folder.Write("sounds/click.wav", WaveBytes().Format(1, 1, 22050, 16).Pcm16({100, -100, 200}).File());
  engine::AudioClips clips;
  clips.SetFolder(folder.Path());
  const AudioClip& click = clips.Load({"sounds/click.wav"});
  EXPECT_EQ(click.path, "sounds/click.wav");
  EXPECT_EQ(click.sampleRate, 22050);
  EXPECT_EQ(click.FrameCount(), 3u);
  // With the file gone, the second Load can only answer from the cache, and the equal address
  // shows that it is the same clip and not a copy.
  std::filesystem::remove(folder.Path() / "sounds/click.wav");
  EXPECT_EQ(&clips.Load({"sounds/click.wav"}), &click);
  EXPECT_THAT(engine::Log::Texts(), testing::IsEmpty());
}

TEST_F(AudioClipsTest, AnUnreadableClipLogsOneLineAndIsSilence) {
  // The RIFF and WAVE marks are right, but the 4 bytes after them are too few for a chunk header,
  // so the file fails for want of a format chunk.
  folder.Write("broken.wav", "RIFF....WAVEjunk");
  folder.Write("music.ogg", std::string("OggS\x00\x02 rest of an Ogg page", 26));
  std::filesystem::create_directories(folder.Path() / "folder.wav");
  engine::AudioClips clips;
  clips.SetFolder(folder.Path());
  // Six loads must give five log lines: "missing.wav" comes twice, and a failed clip is kept like
  // a good one, so it is reported once.
  for (const char* path : {"missing.wav", "broken.wav", "music.ogg", "folder.wav", "", "missing.wav"}) {
    const AudioClip& clip = clips.Load({path});
    EXPECT_EQ(clip.path, path);
    EXPECT_EQ(clip.Length(), 0);
    EXPECT_TRUE(clip.samples.empty());
  }
  EXPECT_THAT(
      engine::Log::Texts(),
      ElementsAre(
          "Cannot load audio clip \"missing.wav\": no such file; it plays as silence",
          "Cannot load audio clip \"broken.wav\": it has no format chunk; it plays as silence",
          "Cannot load audio clip \"music.ogg\": it is not an Ogg Vorbis stream (stb_vorbis error 34); it plays as silence",
          "Cannot load audio clip \"folder.wav\": no such file; it plays as silence",
          "Cannot load audio clip \"\": no path given; it plays as silence"));
}

// A readable clip lies beside the data folder: a path that reaches it is refused before anything
// is opened, so the clip stays silent, and says so in one line.
TEST_F(AudioClipsTest, APathLeavingTheDataFolderIsRefusedAndNeverOpened) {
  const std::string wave = WaveBytes().Format(1, 1, 22050, 16).Pcm16({100, -100, 200}).File();
  std::filesystem::create_directories(folder.Path() / "data" / "sounds");
  folder.Write("outside.wav", wave);
  folder.Write("data/sounds/click.wav", wave);
  engine::AudioClips clips;
  clips.SetFolder(folder.Path() / "data");
  const std::string outside = (folder.Path() / "outside.wav").string();
  // The forms are climbing directly, climbing out through a subfolder, an absolute path,
  // backslashes and a drive letter. All must be refused on every platform, even where a backslash
  // or a drive letter is an ordinary part of a file name.
  for (const std::string& path : {std::string("../outside.wav"), std::string("sounds/../../outside.wav"), outside,
                                  std::string("sounds\\..\\..\\outside.wav"), std::string("C:outside.wav")}) {
    SCOPED_TRACE(path);
    engine::Log::Clear();
    const AudioClip& clip = clips.Load({path});
    EXPECT_TRUE(clip.samples.empty());
    EXPECT_THAT(engine::Log::Texts(), ElementsAre("Audio clip \"" + path +
                                                  "\" refused: not a path inside the data folder; it plays as silence"));
  }
  engine::Log::Clear();
  // Having ".." in it is not enough to refuse a path; what counts is where it ends up.
  EXPECT_EQ(clips.Load({"sounds/../sounds/click.wav"}).FrameCount(), 3u) << "a path that stays inside is read";
  EXPECT_THAT(engine::Log::Texts(), testing::IsEmpty());
}

// The same check where the path comes from: a scene whose sound plays when it starts.
TEST_F(AudioClipsTest, ASceneSoundOutsideTheDataFolderIsRefused) {
  // The file is a valid clip, so the silence below can come only from the refusal and not from a
  // failed decode.
  folder.Write("secret.wav", WaveBytes().Format(1, 1, 22050, 16).Pcm16({1, 2, 3}).File());
  std::filesystem::create_directories(folder.Path() / "data");
  audio().Clips().SetFolder(folder.Path() / "data");
  world.ActivateScene(engine::SceneReader::LoadText(world, "Alarm", R"({"objects": [{"id": 1, "name": "Siren",
      "components": [{"type": "AudioSource", "fields": {"clip": "../secret.wav", "playOnAwake": true}}]}]})",
                                                    "alarm.json"));
  host.RunFrames(2);
  EXPECT_THAT(engine::Log::Texts(),
              ElementsAre("Audio clip \"../secret.wav\" refused: not a path inside the data folder; it plays as silence"));
  // Asked before the Load below, which would itself add the entry, so this shows that the scene's
  // own sound went to the cache.
  ASSERT_TRUE(audio().Clips().IsLoaded("../secret.wav"));
  EXPECT_TRUE(audio().Clips().Load({"../secret.wav"}).samples.empty());
}

}  // namespace
}  // namespace audiotest
