// The services screens, the speech panel and the developer console in the real game's window, at
// a phone's 360 x 640 and a desktop's 1280 x 720: each shot shows its panel's light text where the
// board alone has none, and the game prints no warning on the way there.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Picture.h"
#include "engine/services/LocalGameServices.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Picture;

std::string ArtifactFolder() {
  return testsupport::ProgramRun::ArtifactFolder("sidestep-artifacts/services");
}

// A player's services file with three achievements and one score, where the window looks for it.
void PrepareServices(const std::filesystem::path& dataHome) {
  engine::LocalGameServices services(
      {engine::SqlitePreferenceStore::Open({dataHome / "sidestep" / "services.sqlite", {}})});
  services.ManagedInitialisation();
  for (const char* name : {"First Steps", "Chaser", "Informant"}) services.UnlockAchievement(name);
  services.ReportScore(12345, "Leaderboard of Spies");
}

// The window's key script that types the line and enters it, from `at` on: a capital with its Shift
// held. The script holds each key a tenth of a second, so each key comes after the last is let go.
std::string Typing(double& at, const std::string& line) {
  constexpr double kKeyEvery = 0.12;
  std::ostringstream keys;
  for (const char c : line) {
    std::string key;
    if (c == ' ')
      key = "Space";
    else if (c == '.')
      key = "Period";
    else if (c >= 'a' && c <= 'z')
      key = std::string(1, static_cast<char>(c - 'a' + 'A'));
    else
      key = std::string(1, c);
    if (c >= 'A' && c <= 'Z') keys << "," << at << ":Shift";
    keys << "," << at + 0.02 << ":" << key;
    at += kKeyEvery;
  }
  keys << "," << at << ":Enter";
  at += kKeyEvery;
  return keys.str();
}

// Pixels as light as the panels' text, the dimmer descriptions too, in the rows from `top` to `bottom`.
int CountTextPixels(const Picture& image, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const engine::Color c = image.At(x, y);
      count += c.r >= 0.68f && c.g >= 0.68f && c.b >= 0.68f;
    }
  }
  return count;
}

// Pixels of the goal's bluish green, which marks the unlocked achievements.
int CountGreen(const Picture& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const engine::Color c = image.At(x, y);
      count += c.g > 0.5f && c.r < 0.15f && c.b > 0.3f && c.b < 0.55f;
    }
  }
  return count;
}

struct Shot {
  const char* name;
  const char* level;
  int width;
  int height;
  const char* entered;  // console lines given with --console; with nothing to type, F1 closes it
  const char* typed;    // console lines then typed into it (opened by F1 when nothing was entered)
  double seconds;       // when the shot is taken; 0: just after the last line typed
  int minimumText;      // light pixels the panel's text makes at least in the middle of the screen
};

class WindowShot : public testing::TestWithParam<Shot> {
 protected:
  static void SetUpTestSuite() { std::filesystem::create_directories(ArtifactFolder()); }
};

TEST_P(WindowShot, ShowsItsPanelWithItsTextInTheWindow) {
  const Shot& shot = GetParam();
  testsupport::TempFolder home("services-home");
  PrepareServices(home.Path());
  std::string keys;
  double at = 0.3;
  const bool entered = shot.entered[0] != '\0';
  if (entered && shot.typed[0] == '\0') keys = "0.1:F1";
  if (shot.typed[0] != '\0') {
    if (!entered) keys = "0.1:F1";
    std::istringstream lines(shot.typed);
    for (std::string line; std::getline(lines, line, ';');) keys += Typing(at, line);
    if (entered) keys.erase(0, 1);  // no F1 before the first key
  }
  const double seconds = shot.seconds > 0 ? shot.seconds : at + 0.2;
  const std::string file = ArtifactFolder() + "/" + shot.name + ".png";
  std::ostringstream command;
  // One rasteriser thread: the shots are small, and the suite's other programs share the cores.
  command << "LP_NUM_THREADS=1 '" << SIDESTEP_GAME_PATH << "' --level " << shot.level << " --size "
          << shot.width << "x" << shot.height << " --quality Low --frames " << static_cast<int>(seconds * 60)
          << " --screenshot '" << file << "'";
  if (!keys.empty()) command << " --script '" << keys << "'";
  if (shot.entered[0] != '\0') command << " --console '" << shot.entered << "'";
  const testsupport::ProgramRun run = testsupport::ProgramRun::Run(command.str(), file, home.Path().string());
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.image.has_value()) << run.output;
  EXPECT_EQ(run.image->width, shot.width);
  // The one warning a shot asks for is the console's answer to a type name that does not exist.
  const std::string expected = "warning: console: no type named \"Nope\"";
  std::string output = run.output;
  if (const size_t asked = output.find(expected); asked != std::string::npos)
    output.erase(asked, expected.size());
  EXPECT_EQ(output.find("warning"), std::string::npos) << run.output;
  // The middle of the screen, between the HUD's top bar and the task panel: the board alone shows
  // no text there.
  const int lit = CountTextPixels(*run.image, shot.height / 5, shot.height * 3 / 4);
  RecordProperty("textPixels", lit);
  EXPECT_GE(lit, shot.minimumText) << run.output;
  if (std::string(shot.name).rfind("achievements", 0) == 0) {
    EXPECT_GE(CountGreen(*run.image), 3 * 100) << "three unlocked marks";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowShot,
    testing::Values(Shot{"achievements-360x640", "1_0", 360, 640, "services achievements", "", 0.5, 300},
                    Shot{"achievements-1280x720", "1_0", 1280, 720, "services achievements", "", 0.5, 5000},
                    Shot{"leaderboards-360x640", "1_0", 360, 640, "services leaderboards", "", 0.5, 400},
                    Shot{"leaderboards-1280x720", "1_0", 1280, 720, "services leaderboards", "", 0.5, 2500},
                    Shot{"console-360x640", "1_0", 360, 640, "select Tasks;set Tasks.goalMovesCount 12",
                         "type Nope", 0, 1000},
                    Shot{"console-1280x720", "1_0", 1280, 720, "select Tasks;set Tasks.goalMovesCount 12",
                         "type Nope", 0, 3500},
                    Shot{"speech-1_2-360x640", "1_2", 360, 640, "", "", 2.0, 500},
                    Shot{"speech-1_4-1280x720", "1_4", 1280, 720, "", "", 2.0, 600}),
    [](const testing::TestParamInfo<Shot>& row) {
      std::string name = row.param.name;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
