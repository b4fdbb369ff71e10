// The chapter-1 levels in the real game's window at 360 x 640: every level's screenshot shows the
// agent's blue, the goal's green and the enemies' vermillion, the HUD and its panels show their
// texts, a win in the window goes on to the next level through the complete panel's Next, and a
// catch followed by Restart plays the level again.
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

// Whether the level's source opens it with the how-to-play panel.
bool OpensWithTutorial(const std::string& level) {
  std::ifstream in(std::string(SIDESTEP_LEVEL_SOURCES) + "/" + level + ".level");
  for (std::string line; std::getline(in, line);) {
    if (line == "tutorial") return true;
  }
  return false;
}

// Runs the game on the level for a number of frames, at the quality the settings choose unless
// `quality` names one, with the keys of `script`, and reads its last frame. A level that opens
// with the how-to-play panel has it closed first, by Enter on its selected Got it, as a player
// closes it before playing.
testsupport::ProgramRun RunGame(const std::string& level, int frames, const std::string& script,
                                const std::string& screenshot, const std::string& quality = "") {
  std::string command = std::string("'") + SIDESTEP_GAME_PATH + "' --level " + level + " --size " +
                        std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --frames " +
                        std::to_string(frames) + " --screenshot '" + screenshot + "'";
  const std::string keys = OpensWithTutorial(level) ? "1:Enter" + (script.empty() ? "" : "," + script) : script;
  if (!keys.empty()) command += " --script '" + keys + "'";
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

// Pixels of the rows from `top` to `bottom` as light as the HUD's text (the board has none).
int CountTextPixels(const Picture& image, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const engine::Color c = image.At(x, y);
      count += c.r >= 0.9f && c.g >= 0.9f && c.b >= 0.9f;
    }
  }
  return count;
}

// The HUD's top bar and the middle of the screen, where the windows and panels open.
constexpr int kTopBarBottom = 90;
constexpr int kPanelTop = 160;
constexpr int kPanelBottom = 440;  // above the direction pad, which stands over the task panel

struct HudShot {
  const char* name;
  const char* level;
  int frames;
  const char* keys;  // empty: the level's winning script
  bool panelShown;
};

class HudScreen : public testing::TestWithParam<HudShot> {
 protected:
  static void SetUpTestSuite() { std::filesystem::create_directories(ArtifactFolder()); }
};

TEST_P(HudScreen, ShowsTheHudAndItsWindowInTheWindow) {
  const HudShot& shot = GetParam();
  double last = 0;
  const std::string keys = shot.keys[0] != '\0' ? shot.keys : KeysOfWinningScript(shot.level, last);
  const testsupport::ProgramRun run =
      RunGame(shot.level, shot.frames, keys, ArtifactFolder() + "/hud-" + shot.name + ".png", "Low");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.image.has_value()) << run.output;
  EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
  EXPECT_GE(CountTextPixels(*run.image, 0, kTopBarBottom), 150) << "the level's number and moves";
  const int panelText = CountTextPixels(*run.image, kPanelTop, kPanelBottom);
  if (shot.panelShown) {
    EXPECT_GE(panelText, 400) << "the window's title and buttons";
  } else {
    EXPECT_LT(panelText, 100) << "nothing covers the board";
  }
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, HudScreen,
                         testing::Values(HudShot{"play", "1_0", 150, "9:Up", false},
                                         HudShot{"pause", "1_0", 180, "2:Escape", true},
                                         HudShot{"caught", "1_1", 420, "1.5:Up", true},
                                         HudShot{"complete", "1_0", 2300, "", true}),
                         [](const testing::TestParamInfo<HudShot>& param) {
                           return std::string(param.param.name);
                         });

TEST(LevelFlowInTheWindow, RestartOnTheCaughtPanelPlaysTheLevelAgain) {
  // Caught after the first step; Enter presses the caught panel's selected Restart.
  const testsupport::ProgramRun run = RunGame("1_1", 9 * kFramesPerSecond, "1.5:Up,7:Enter",
                                              ArtifactFolder() + "/1_1-caught-then-restart.png", "Low");
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t lose = run.output.find("LOSE!");
  ASSERT_NE(lose, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("PLAY LEVEL", lose), std::string::npos)
      << "the level starts again: " << run.output;
  ASSERT_TRUE(run.image.has_value());
}

}  // namespace
