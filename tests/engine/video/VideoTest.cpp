// The WebM header reader on good, odd and damaged headers, and the video player on the headless
// clock: real seconds whatever the time scale, its end raised once, and files it cannot play.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "WebmBytes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/video/Video.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "engine/video/WebmHeader.h"
#include "tests/support/TempFolder.h"

namespace videotest {
namespace {

// Two layers are covered here. The header tests hand byte strings straight to WebmHeader::Read,
// while the player tests write clips to a temporary folder, point the world's Video module at it
// and build players inside that world. Player() hooks the new player's end event to one shared
// counter, Run() moves the world on in steps of kFrame, and Warnings() counts lines in the global
// log, which SetUp clears so that one test's lines do not count in the next.
constexpr float kFrame = 1.0f / 60.0f;

TEST(WebmHeaderTest, ReadsTheLengthAndSizeOrSaysWhyNot) {
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;  // < 0: refused
    const char* error;
  };
  const std::string track = VideoTrack(320, 180);
  const std::string whole = WebmOf(25.5);
  // Length is the duration times the timecode scale in nanoseconds: 12 x 1000000000 gives 12 s,
  // 2000 x the default 1000000 gives 2 s. The cut row stops right after byte 0x44, the first half
  // of the duration's id 0x4489, so the scale is still there but the duration is not.
  const Case cases[] = {
      {"eight-byte duration", WebmOf(25.5), 25.5, ""},
      {"four-byte duration in whole seconds",
       EbmlHeader() + Element(0x18538067, Info(Float32(12), 1000000000) + track), 12, ""},
      {"segment of unknown size", EbmlHeader() + Element(0x18538067, Info(Float64(2000)) + track, true), 2,
       ""},
      {"matroska", EbmlHeader("matroska") + Element(0x18538067, Info(Float64(1500))), 1.5, ""},
      {"not EBML", "RIFF....WAVEfmt ", -1, "not a WebM file"},
      {"another document", EbmlHeader("mp4x") + Element(0x18538067, Info(Float64(1000))), -1,
       "not a WebM file"},
      {"no duration", EbmlHeader() + Element(0x18538067, Info("") + track), -1,
       "its header gives no duration"},
      {"cut inside the info", whole.substr(0, whole.find('\x44') + 1), -1, "its header gives no duration"},
      {"empty", "", -1, "not a WebM file"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<engine::WebmInfo> info = engine::WebmHeader::Read(c.bytes, error);
    if (c.seconds < 0) {
      EXPECT_FALSE(info) << c.what;
      EXPECT_EQ(error, c.error) << c.what;
      continue;
    }
    // ASSERT rather than EXPECT: the next line reads through the optional, which must not be
    // empty.
    ASSERT_TRUE(info) << c.what << ": " << error;
    EXPECT_DOUBLE_EQ(info->seconds, c.seconds) << c.what;
  }
  std::string error;
  const std::optional<engine::WebmInfo> sized =
      engine::WebmHeader::Read(EbmlHeader() + Element(0x18538067, Info(Float64(1000)) + track), error);
  ASSERT_TRUE(sized);
  EXPECT_EQ(sized->width, 320);
  EXPECT_EQ(sized->height, 180);
}

class VideoPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterVideoTypes(engine::TypeRegistry::Instance());
    engine::Log::Clear();
    // The unnamed stream is destroyed at the end of the statement, so the clip is flushed and
    // closed before a player opens it.
    std::ofstream(m_folder.Path() / "clip.webm", std::ios::binary) << WebmOf(2.0);
    // Starts with the EBML id so that the file looks right at first, then holds plain text where
    // the header's elements belong.
    std::ofstream(m_folder.Path() / "broken.webm", std::ios::binary) << "\x1A\x45\xDF\xA3 and then nothing";
    m_world.Module<engine::Video>().SetFolders({m_folder.Path().string()});
  }

  // The object is switched off while the component is added, so the url, playOnAwake and the
  // listener are in place before activation wakes the player.
  engine::VideoPlayer& Player(const std::string& url, bool playOnAwake = true) {
    engine::Object& object = m_world.CreateObject("Screen");
    object.SetActive(false);
    auto* player = object.AddComponent<engine::VideoPlayer>();
    player->url.path = url;
    player->playOnAwake = playOnAwake;
    player->loopPointReached.AddListener([this](const engine::Argument&) { ++m_ends; });
    object.SetActive(true);
    return *player;
  }

  void Run(float seconds) {
    // The small slack absorbs float rounding in the sum: Run(0.2f) makes 12 steps, and without it
    // a sum just below 0.2 would add a thirteenth.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) m_world.Step(kFrame);
  }

  int Warnings() const {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::Lines())
      count += line.level == engine::LogLevel::Warning ? 1 : 0;
    return count;
  }

  // Declared before the world, so the world and its players are destroyed first.
  testsupport::TempFolder m_folder{"video"};
  engine::World m_world;
  int m_ends = 0;
};

TEST_F(VideoPlayerTest, PlaysOnRealSecondsEvenWhileTheGameIsPausedAndEndsOnce) {
  engine::VideoPlayer& player = Player("clip.webm");
  EXPECT_TRUE(player.IsPlaying()) << "plays on awake";
  EXPECT_DOUBLE_EQ(player.Length(), 2.0);
  m_world.GetTime().SetTimeScale(0);
  Run(1.0f);
  EXPECT_NEAR(player.Time(), 1.0, 2 * kFrame) << "the game's pause does not hold a video";
  // 2.5 s have now run on a 2 s clip; the spare half second would show an end raised on every
  // later frame.
  Run(1.5f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.HasEnded());
  EXPECT_DOUBLE_EQ(player.Time(), 2.0) << "stops at its end";
  EXPECT_EQ(m_ends, 1);
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(player.HasEnded());
  EXPECT_DOUBLE_EQ(player.Time(), 0) << "from its start again";
  Run(2.5f);
  EXPECT_EQ(m_ends, 2);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(VideoPlayerTest, PauseHoldsTheClockAndHidingStopsIt) {
  engine::VideoPlayer& player = Player("clip.webm");
  Run(0.5f);
  player.Pause();
  Run(0.5f);
  // A clock that ran on through the pause would read about 1.0 here.
  EXPECT_NEAR(player.Time(), 0.5, 2 * kFrame);
  player.Play();
  EXPECT_NEAR(player.Time(), 0.5, 2 * kFrame) << "Play after a pause goes on";
  player.GetObject().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(m_ends, 0) << "a stop is not an end";
}

TEST_F(VideoPlayerTest, AVideoThatCannotPlayCostsOneLineAndIsNotTriedAgain) {
  const char* urls[] = {"missing.webm", "broken.webm", "../outside.webm", ""};
  for (const char* url : urls) {
    engine::Log::Clear();
    engine::VideoPlayer& player = Player(url);
    // Activation has already tried the url once; this second request and the 12 frames after it
    // must add no further warning.
    player.Play();
    Run(0.2f);
    EXPECT_TRUE(player.HasFailed()) << url;
    EXPECT_FALSE(player.IsPlaying()) << url;
    EXPECT_EQ(player.Picture(), nullptr) << url;
    EXPECT_EQ(Warnings(), 1) << url;
    m_world.Destroy(player.GetObject());
  }
}

TEST_F(VideoPlayerTest, OnlyTrackZeroHasAVolume) {
  engine::VideoPlayer& player = Player("clip.webm", false);
  player.SetDirectAudioVolume(0, 1.7f);
  EXPECT_FLOAT_EQ(player.GetDirectAudioVolume(0), 1.0f) << "limited to 0..1";
  player.SetDirectAudioVolume(0, 0.25f);
  player.SetDirectAudioVolume(1, 0.9f);
  EXPECT_FLOAT_EQ(player.GetDirectAudioVolume(0), 0.25f);
  // Track 1 reads 0 although 0.9 was just set, and track 0 keeps its own 0.25.
  EXPECT_FLOAT_EQ(player.GetDirectAudioVolume(1), 0.0f);
  EXPECT_EQ(Warnings(), 1);
}

}  // namespace
}  // namespace videotest
