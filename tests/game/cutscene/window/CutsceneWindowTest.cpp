// The first cut-scene in the game's window as a player sees it: its video's pictures move under
// their subtitles, its sound reaches the audio device (OpenAL Soft's wave output stands in for a
// sound card), and its end asks for the menu behind the loading overlay; and a chapter's briefing,
// whose video plays on a screen in the 3D room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ProgramRun;

// Small, so the suite's software GL draws it quickly; the video is scaled down to it.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

class CutsceneWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The video's sound follows the music setting: a player's store with the music at 0.8.
    auto store = engine::SqlitePreferenceStore::Open({m_home.Path() / "sidestep" / "prefs.sqlite", {}});
    store->SetFloat("mySoundMusic", 0.8f);
    store->Save();
    std::ofstream(m_home.Path() / "alsoft.conf")
        << "[general]\ndrivers = wave\n[wave]\nfile = " << WavePath() << "\n";
  }

  // A data folder whose first cut-scene has one short subtitle, so its end comes within seconds;
  // the rest is the shipped data, and the video the build made.
  std::string ShortData() {
    const std::filesystem::path data = m_home.Path() / "data";
    const std::filesystem::path shipped = SIDESTEP_DATA_FOLDER;
    std::filesystem::create_directories(data / "scenes");
    std::filesystem::create_directories(data / "subtitles");
    std::filesystem::create_directory_symlink(shipped / "templates", data / "templates");
    std::filesystem::create_symlink(shipped / "translations.csv", data / "translations.csv");
    std::filesystem::copy_file(shipped / "scenes" / "Cutscene_1.json", data / "scenes" / "Cutscene_1.json");
    for (const char* language : {"en", "ru"}) {
      std::ofstream(data / "subtitles" / (std::string("Cutscene_1.") + language + ".srt"))
          << "1\n00:00:00,500 --> 00:00:01,500\nshort\n";
    }
    return data.string();
  }

  ProgramRun RunGame(int frames, const std::string& screenshot,
                     const std::string& dataFolder = SIDESTEP_DATA_FOLDER,
                     const std::string& scene = "Cutscene_1") {
    const std::string conf = (m_home.Path() / "alsoft.conf").string();
    return ProgramRun::Run("LP_NUM_THREADS=0 ALSOFT_DRIVERS=wave ALSOFT_CONF='" + conf + "' '" +
                               SIDESTEP_GAME_PATH + "' --data '" + dataFolder + "' --level " + scene +
                               " --check-gl --size " + std::to_string(kWidth) + "x" +
                               std::to_string(kHeight) + " --frames " + std::to_string(frames) +
                               (screenshot.empty() ? "" : " --screenshot '" + screenshot + "'"),
                           screenshot, m_home.Path().string());
  }

  std::string WavePath() const { return (m_home.Path() / "heard.wav").string(); }

  testsupport::TempFolder m_home{"cutscene-window"};
};

// Near-white pixels in the band where the subtitles stand, under the board.
int SubtitlePixels(const engine::Picture& picture) {
  int count = 0;
  for (int y = picture.height * 3 / 4; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const engine::Color c = picture.At(x, y);
      count += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f ? 1 : 0;
    }
  }
  return count;
}

// How the pixels of a box (from its top-left corner) spread: the share that is near white, and the
// number of distinct colours at 16 levels a channel.
struct BoxColours {
  double nearWhite = 0;
  int distinct = 0;
};

BoxColours ColoursIn(const engine::Picture& picture, int left, int top, int right, int bottom) {
  std::vector<bool> seen(16 * 16 * 16, false);
  int white = 0;
  int total = 0;
  BoxColours colours;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const engine::Color c = picture.At(x, y);
      white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
      ++total;
      const int key = static_cast<int>(c.r * 15.99f) * 256 + static_cast<int>(c.g * 15.99f) * 16 +
                      static_cast<int>(c.b * 15.99f);
      if (!seen[key]) ++colours.distinct;
      seen[key] = true;
    }
  }
  colours.nearWhite = total > 0 ? static_cast<double>(white) / total : 0;
  return colours;
}

double MeanDifference(const engine::Picture& a, const engine::Picture& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
  return sum / static_cast<double>(a.pixels.size());
}

// The loudest sample of a WAVE_FORMAT_EXTENSIBLE file of 32-bit float or 16-bit samples, 0..1.
double Peak(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    const std::string id = bytes.substr(at, 4);
    if (id == "fmt " && at + 24 <= bytes.size()) bits = static_cast<unsigned char>(bytes[at + 22]);
    if (id == "data") {
      double peak = 0;
      const std::size_t end = std::min(bytes.size(), at + 8 + size);
      for (std::size_t i = at + 8; i + 4 <= end; i += bits == 32 ? 4 : 2) {
        if (bits == 32) {
          float sample = 0;
          std::memcpy(&sample, bytes.data() + i, 4);
          peak = std::max(peak, static_cast<double>(std::fabs(sample)));
        } else {
          std::int16_t sample = 0;
          std::memcpy(&sample, bytes.data() + i, 2);
          peak = std::max(peak, std::abs(sample) / 32768.0);
        }
      }
      return peak;
    }
    at += 8 + size + (size % 2);
  }
  return 0;
}

TEST_F(CutsceneWindowTest, TwoPicturesOfTheVideoUnderTheirSubtitlesAndItsSoundIsHeard) {
  const std::string folder = ProgramRun::ArtifactFolder("cutscene-artifacts");
  // The first subtitle stands from about 3.3 s of the scene, the second from about 7.3 s.
  const ProgramRun first = RunGame(300, folder + "/cutscene-5s.png");
  const ProgramRun second = RunGame(560, folder + "/cutscene-9s.png");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(second.status, 0) << second.output;
  ASSERT_TRUE(first.image && second.image);
  EXPECT_GT(SubtitlePixels(*first.image), 40) << "the first subtitle is shown";
  EXPECT_GT(SubtitlePixels(*second.image), 40) << "the second subtitle is shown";
  EXPECT_GT(MeanDifference(*first.image, *second.image), 2.0) << "the video moved on";
  EXPECT_EQ(first.output.find("cannot be played"), std::string::npos) << first.output;
  EXPECT_GT(Peak(WavePath()), 0.02) << "the video's own sound reached OpenAL's output";
}

TEST_F(CutsceneWindowTest, TheEndOfTheSubtitlesAsksForTheMenuBehindTheLoadingOverlay) {
  // 1.8 s of the labels' first fades; the subtitle is taken at 1.2 s of its clock and faded in by
  // 2.4 s, after its end: the next look finds none left, at about 4.2 s of the scene.
  const ProgramRun run = RunGame(60 * 5, "", ShortData());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::size_t ended = run.output.find("Subtitles ended");
  ASSERT_NE(ended, std::string::npos) << run.output;
  // Until the menu ships, its scene is refused with one line; the load is asked for all the same.
  EXPECT_NE(run.output.find("loading MainMenuGameFull", ended), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("cannot be played"), std::string::npos) << "the build's video is found\n"
                                                                    << run.output;
}

// Chapter 2's briefing: the video plays on the wall screen, a quad in the 3D room drawn with the
// video's texture. Without the picture the screen would be one flat white.
TEST_F(CutsceneWindowTest, TheBriefingsWallScreenShowsTheVideosPicture) {
  const std::string folder = ProgramRun::ArtifactFolder("cutscene-artifacts");
  const ProgramRun run = RunGame(300, folder + "/briefing-5s.png", SIDESTEP_DATA_FOLDER, "Briefing_2");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.image);
  // The middle of the wall screen, which stands above the table in the middle of the view.
  const BoxColours screen =
      ColoursIn(*run.image, kWidth * 5 / 16, kHeight / 4, kWidth * 11 / 16, kHeight * 9 / 16);
  EXPECT_LT(screen.nearWhite, 0.05) << "the screen shows no picture";
  EXPECT_GT(screen.distinct, 12) << "the screen is one colour";
  EXPECT_EQ(run.output.find("cannot be played"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("gpu errors: 0"), run.output.find("gpu errors:")) << run.output;
}

}  // namespace
