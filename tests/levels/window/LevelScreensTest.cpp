// The chapter-1 levels in the real game's window at 360 x 640: every level's screenshot shows the
// agent's blue, the goal's green and the enemies' vermillion, and a win in the window goes on to
// the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Value.h"
#include "engine/render/Picture.h"
#include "tests/support/PictureProbe.h"
#include "tests/support/ProgramRun.h"

namespace {

using engine::Picture;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// The board has grown and every piece stands still by then.
constexpr int kShotFrames = 160;
constexpr int kFramesPerSecond = 60;

// Hue ranges of the roles' colours as lit on the board, in degrees.
struct Hue {
  float low;
  float high;
};
constexpr Hue kAgentBlue{188, 215};      // #0072B2
constexpr Hue kGoalGreen{150, 178};      // #009E73
constexpr Hue kEnemyVermillion{14, 34};  // #D55E00

std::string ArtifactFolder() { return testsupport::ProgramRun::ArtifactFolder("sidestep-artifacts/levels"); }

// Pixels of the whole picture that show a clear colour whose hue lies in the range.
int CountHue(const Picture& image, Hue hue) {
  const int r = std::max(image.width, image.height) / 2;
  return testsupport::PictureProbe(image).CountHue(image.width / 2, image.height / 2, r, hue.low, hue.high);
}

// Runs the game on the level for a number of frames, at the quality the settings choose unless
// `quality` names one, with the keys of `script`, and reads its last frame.
testsupport::ProgramRun RunGame(const std::string& level, int frames, const std::string& script,
                                const std::string& screenshot, const std::string& quality = "") {
  std::string command = std::string("'") + SIDESTEP_GAME_PATH + "' --level " + level + " --size " +
                        std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --frames " +
                        std::to_string(frames) + " --screenshot '" + screenshot + "'";
  if (!script.empty()) command += " --script '" + script + "'";
  if (!quality.empty()) command += " --quality " + quality;
  return testsupport::ProgramRun::Run(command, screenshot);
}

class LevelScreen : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { std::filesystem::create_directories(ArtifactFolder()); }
};

TEST_P(LevelScreen, ShowsTheAgentTheGoalAndTheEnemiesAtPhoneSize) {
  const std::string level = GetParam();
  const testsupport::ProgramRun run =
      RunGame(level, kShotFrames, "", ArtifactFolder() + "/" + level + ".png");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.image.has_value()) << run.output;
  EXPECT_EQ(run.image->width, kWidth);
  EXPECT_EQ(run.image->height, kHeight);
  EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
  // A piece a person can pick out at a glance covers a few hundred pixels at this size.
  EXPECT_GE(CountHue(*run.image, kAgentBlue), 150);
  EXPECT_GE(CountHue(*run.image, kGoalGreen), 150);
  EXPECT_GE(CountHue(*run.image, kEnemyVermillion), 150);
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, LevelScreen, testing::Values("1_0", "1_1", "1_2", "1_3", "1_4", "1_5"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = std::string("Level") + param.param;
                           return name;
                         });

// The arrow keys of the level's winning script, in the window's "SECONDS:KEY,..." form, and the
// time of the last one.
std::string KeysOfWinningScript(const std::string& level, double& last) {
  std::ifstream in(std::string(SIDESTEP_LEVEL_SOURCES) + "/" + level + ".win.json");
  std::stringstream text;
  text << in.rdbuf();
  const engine::Value script = engine::Value::parse(text.str(), nullptr, false);
  std::string keys;
  last = 0;
  if (!script.is_object()) return keys;
  for (const engine::Value& input : script.value("inputs", engine::Value::array())) {
    if (!input.contains("direction")) continue;
    last = input["at"].get<double>();
    std::ostringstream entry;
    entry << last << ":" << input["direction"].get<std::string>();
    keys += (keys.empty() ? "" : ",") + entry.str();
  }
  return keys;
}

TEST(LevelFlowInTheWindow, WinningTheFirstLevelOpensTheNext) {
  double last = 0;
  const std::string keys = KeysOfWinningScript("1_0", last);
  ASSERT_FALSE(keys.empty());
  // The last step and the win, then Enter on the complete panel's selected Next, the loading
  // overlay's second and the next level's first second.
  std::ostringstream next;
  next << "," << last + 3 << ":Enter";
  const int frames = static_cast<int>((last + 3 + 1.5 + 1.5) * kFramesPerSecond);
  // Low quality: the flow is under test here, not the look, and the minute of play draws fast.
  const testsupport::ProgramRun run =
      RunGame("1_0", frames, keys + next.str(), ArtifactFolder() + "/1_0-won-then-1_1.png", "Low");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("END LEVEL"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Sidestep: next level 1_1"), std::string::npos) << run.output;
  ASSERT_TRUE(run.image.has_value());
  // 1_1's two guards are on screen.
  EXPECT_GE(CountHue(*run.image, kEnemyVermillion), 300);
}

}  // namespace
