// The real viewer, run under Xvfb on every quality level: the board at the centre, each piece in
// its role's colour where the camera puts it, the soft shadow on "High", the label's text with
// every glyph, and no GPU error over the run. The screenshots stay as artefacts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "apps/viewer/BoardShowcase.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/look/BoardModels.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Picture.h"
#include "tests/support/PictureProbe.h"
#include "tests/support/ProgramRun.h"

namespace {

using engine::Color;
using engine::Picture;
using engine::Vector3;
using testsupport::Hsv;
using testsupport::PictureProbe;
using testsupport::ProgramRun;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFrames = 30;
const char* const kLevels[] = {"Low", "Medium", "High"};

// Runs the viewer to the end and reads its screenshot.
ProgramRun RunViewer(const std::string& arguments, const std::string& screenshot) {
  return ProgramRun::Run(
      std::string("'") + SIDESTEP_VIEWER_PATH + "' " + arguments + " --screenshot '" + screenshot + "'",
      screenshot);
}

std::string ArtifactFolder() { return ProgramRun::ArtifactFolder("viewer-artifacts"); }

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

  static std::map<std::string, ProgramRun>& Runs() {
    static std::map<std::string, ProgramRun> runs;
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
    const engine::MeshData mesh = game::BuildBoardModel(name).value();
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
    const ProgramRun& run = Runs()[level];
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
    const Color centre = PictureProbe(*Runs()[level].image).MeanAround(kWidth / 2, kHeight / 2, 3);
    const Hsv hsv = PictureProbe::ToHsv(centre);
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
      EXPECT_GE(PictureProbe(*Runs()[level].image).CountHue(x, y, 6, role.lowHue, role.highHue), 8);
    }
  }
}

TEST_F(ViewerScreenshotTest, HighCastsTheGuardsShadowWhereLowDrawsNone) {
  const engine::Light* light = world->FindComponent<engine::Light>();
  const Vector3 direction = light->Describe().direction.Normalized();
  // The guard's head, cast down along the light onto the board.
  const float head = game::BuildBoardModel("Guard")->bounds.max.y * 0.85f;
  const Vector3 shadow =
      viewer::BoardShowcase::kGuardNode + Vector3{0, head, 0} + direction * (head / -direction.y);
  // Open board well away from every piece and its shadow.
  const Vector3 open{1.6f, 0, -5.1f};
  const PictureProbe low(*Runs()["Low"].image);
  const PictureProbe high(*Runs()["High"].image);
  const auto [sx, sy] = Pixel(shadow);
  const auto [ox, oy] = Pixel(open);
  const float shadowLow = PictureProbe::Luminance(low.MeanAround(sx, sy, 1));
  const float shadowHigh = PictureProbe::Luminance(high.MeanAround(sx, sy, 1));
  EXPECT_LT(shadowHigh, shadowLow * 0.8f) << "at (" << sx << ", " << sy << ")";
  const float openLow = PictureProbe::Luminance(low.MeanAround(ox, oy, 1));
  const float openHigh = PictureProbe::Luminance(high.MeanAround(ox, oy, 1));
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
      const Hsv hsv = PictureProbe::ToHsv(c);
      if (hsv.saturation < 0.1f && hsv.value > 0.85f) ++white;
      if (hsv.saturation > 0.4f && hsv.value > 0.6f && hsv.hue > 190 && hsv.hue < 215) ++sky;
    }
  }
  EXPECT_GT(white, 300);
  EXPECT_GT(sky, 300);
  // Text the font cannot draw is counted, so a clean count above means something.
  const ProgramRun cjk =
      RunViewer("--size 360x640 --frames 2 --label '日本'", ArtifactFolder() + "/label-missing.png");
  EXPECT_EQ(cjk.status, 0);
  EXPECT_EQ(Reported(cjk.output, "missing glyphs"), 2);
}

}  // namespace
