// The real viewer, run under Xvfb on every quality level: the board at the centre, each piece in
// its role's colour where the camera puts it, the soft shadow on "High", the label's text with
// every glyph, and no GPU error over the run. The screenshots stay as artefacts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "apps/viewer/BoardShowcase.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BoardModels.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Picture.h"

namespace {

using engine::Color;
using engine::Picture;
using engine::Vector3;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFrames = 30;
const char* const kLevels[] = {"Low", "Medium", "High"};

struct Hsv {
  float hue = 0;  // degrees
  float saturation = 0;
  float value = 0;
};

Hsv ToHsv(Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  Hsv hsv;
  hsv.value = high;
  hsv.saturation = high > 0 ? (high - low) / high : 0;
  if (high == low) return hsv;
  float hue = 0;
  if (high == c.r)
    hue = 60 * std::fmod((c.g - c.b) / (high - low), 6.0f);
  else if (high == c.g)
    hue = 60 * ((c.b - c.r) / (high - low) + 2);
  else
    hue = 60 * ((c.r - c.g) / (high - low) + 4);
  hsv.hue = hue < 0 ? hue + 360 : hue;
  return hsv;
}

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The mean colour of the (2r + 1)^2 pixels around a pixel.
Color MeanAround(const Picture& image, int x, int y, int r) {
  Color sum{0, 0, 0, 0};
  int count = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const Color c = image.At(x + dx, y + dy);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
      ++count;
    }
  }
  return {sum.r / count, sum.g / count, sum.b / count, 1};
}

// Pixels within r of (x, y) that show a clear colour with a hue in [low, high] degrees.
int CountHue(const Picture& image, int x, int y, int r, float low, float high) {
  int count = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const Hsv hsv = ToHsv(image.At(x + dx, y + dy));
      if (hsv.saturation >= 0.4f && hsv.value >= 0.25f && hsv.hue >= low && hsv.hue <= high) ++count;
    }
  }
  return count;
}

struct ViewerRun {
  int status = -1;
  std::string output;
  std::optional<Picture> image;
};

std::string ArtifactFolder() {
  const char* folder = std::getenv("SIDESTEP_ARTIFACT_DIR");
  if (folder != nullptr && *folder != '\0') return folder;
  const char* tmp = std::getenv("SIDESTEP_TEST_TMP");
  return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/viewer-artifacts";
}

// Runs the viewer to the end and reads its screenshot.
ViewerRun RunViewer(const std::string& arguments, const std::string& screenshot) {
  std::filesystem::remove(screenshot);
  const std::string command =
      std::string("'") + SIDESTEP_VIEWER_PATH + "' " + arguments + " --screenshot '" + screenshot + "' 2>&1";
  ViewerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.image = Picture::ReadPng(screenshot);
  return run;
}

// The number after "label: " in the viewer's report, or -1.
int Reported(const std::string& output, const std::string& label) {
  const std::size_t at = output.find(label + ": ");
  return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + label.size() + 2);
}

class ViewerScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    for (const char* level : kLevels) {
      const std::string path = ArtifactFolder() + "/board-" + level + ".png";
      Runs()[level] = RunViewer("--size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                    " --frames " + std::to_string(kFrames) + " --check-gl --quality " + level,
                                path);
    }
    world = new engine::World;
    viewer::BoardShowcase::Build(*world);
  }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }

  static std::map<std::string, ViewerRun>& Runs() {
    static std::map<std::string, ViewerRun> runs;
    return runs;
  }

  // Where a world point lands in the screenshot: column, and row from the top.
  static std::pair<int, int> Pixel(Vector3 point) {
    const engine::Camera* camera = engine::Camera::Main(*world);
    const Vector3 screen = camera->WorldToScreenPoint(point, {kWidth, kHeight});
    return {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(kHeight - screen.y))};
  }

  // The middle of a piece's role-coloured parts, in the world.
  static Vector3 RoleColouredCentre(const std::string& name) {
    const engine::MeshData mesh = engine::BuildModel(name).value();
    Vector3 sum;
    int count = 0;
    for (const engine::Vertex& vertex : mesh.vertices) {
      if (vertex.tint < 1) continue;
      sum += vertex.position;
      ++count;
    }
    const engine::Object* object = world->Find(name);
    return object->GetTransform().TransformPoint(sum / static_cast<float>(count));
  }

  static engine::World* world;
};

engine::World* ViewerScreenshotTest::world = nullptr;

TEST_F(ViewerScreenshotTest, EveryQualityLevelRunsWithoutGpuErrorsOrMissingGlyphs) {
  for (const char* level : kLevels) {
    SCOPED_TRACE(level);
    const ViewerRun& run = Runs()[level];
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Reported(run.output, "frames"), kFrames);
    EXPECT_EQ(Reported(run.output, "gpu errors"), 0) << run.output;
    EXPECT_EQ(Reported(run.output, "missing glyphs"), 0);
    ASSERT_TRUE(run.image.has_value());
    EXPECT_EQ(run.image->width, kWidth);
    EXPECT_EQ(run.image->height, kHeight);
  }
}

TEST_F(ViewerScreenshotTest, TheScreenCentreShowsTheDarkSlateBoard) {
  for (const char* level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(Runs()[level].image.has_value());
    const Color centre = MeanAround(*Runs()[level].image, kWidth / 2, kHeight / 2, 3);
    const Hsv hsv = ToHsv(centre);
    EXPECT_LT(hsv.saturation, 0.4f);
    EXPECT_GT(hsv.value, 0.08f) << "lit, not the void";
    EXPECT_LT(hsv.value, 0.4f);
    EXPECT_GE(centre.b, centre.r) << "a blue-grey slate";
  }
}

TEST_F(ViewerScreenshotTest, EachPieceShowsItsRolesColourWhereTheCameraPutsIt) {
  struct Role {
    const char* piece;
    float lowHue;
    float highHue;
  };
  const Role roles[] = {
      {"Agent", 188, 215},     {"Guard", 12, 34},    {"Walker", 12, 34},     {"Spinner", 12, 34},
      {"Interceptor", 12, 34}, {"Marksman", 12, 34}, {"Goal", 148, 178},     {"Key", 48, 66},
      {"KeyDoor", 48, 66},     {"Lockpick", 34, 50}, {"Terminal", 305, 345},
  };
  for (const char* level : kLevels) {
    ASSERT_TRUE(Runs()[level].image.has_value());
    for (const Role& role : roles) {
      SCOPED_TRACE(std::string(level) + " " + role.piece);
      const auto [x, y] = Pixel(RoleColouredCentre(role.piece));
      EXPECT_GE(CountHue(*Runs()[level].image, x, y, 6, role.lowHue, role.highHue), 8);
    }
  }
}

TEST_F(ViewerScreenshotTest, HighCastsTheGuardsShadowWhereLowDrawsNone) {
  const engine::Light* light = world->FindComponent<engine::Light>();
  const Vector3 direction = light->Describe().direction.Normalized();
  // The guard's head, cast down along the light onto the board.
  const float head = engine::BuildModel("Guard")->bounds.max.y * 0.85f;
  const Vector3 shadow =
      viewer::BoardShowcase::kGuardNode + Vector3{0, head, 0} + direction * (head / -direction.y);
  // Open board well away from every piece and its shadow.
  const Vector3 open{1.6f, 0, -5.1f};
  const Picture& low = *Runs()["Low"].image;
  const Picture& high = *Runs()["High"].image;
  const auto [sx, sy] = Pixel(shadow);
  const auto [ox, oy] = Pixel(open);
  const float shadowLow = Luminance(MeanAround(low, sx, sy, 1));
  const float shadowHigh = Luminance(MeanAround(high, sx, sy, 1));
  EXPECT_LT(shadowHigh, shadowLow * 0.8f) << "at (" << sx << ", " << sy << ")";
  const float openLow = Luminance(MeanAround(low, ox, oy, 1));
  const float openHigh = Luminance(MeanAround(high, ox, oy, 1));
  EXPECT_NEAR(openHigh, openLow, openLow * 0.15f) << "in the open the levels look alike";
}

TEST_F(ViewerScreenshotTest, TheLabelDrawsItsTitleAndItsLineInFull) {
  // The panel across the top holds a white title and a sky-blue line of Latin and Cyrillic.
  const Picture& image = *Runs()["Medium"].image;
  int white = 0;
  int sky = 0;
  for (int y = 0; y < kHeight / 6; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = image.At(x, y);
      const Hsv hsv = ToHsv(c);
      if (hsv.saturation < 0.1f && hsv.value > 0.85f) ++white;
      if (hsv.saturation > 0.4f && hsv.value > 0.6f && hsv.hue > 190 && hsv.hue < 215) ++sky;
    }
  }
  EXPECT_GT(white, 300);
  EXPECT_GT(sky, 300);
  // Text the font cannot draw is counted, so a clean count above means something.
  const ViewerRun cjk =
      RunViewer("--size 360x640 --frames 2 --label '日本'", ArtifactFolder() + "/label-missing.png");
  EXPECT_EQ(cjk.status, 0);
  EXPECT_EQ(Reported(cjk.output, "missing glyphs"), 2);
}

}  // namespace
