// The main menu in the real game window under Xvfb: the agent's model is drawn where the model
// view stands it, and a mouse drag and a finger drag on it, through SDL's event queue, turn it by
// the pointer's travel, as the screenshots show.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "apps/sidestep/GameWindow.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Picture.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/menu/MenuModelView.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/apps/sidestep/PointerEvents.h"
#include "tests/support/PictureProbe.h"
#include "tests/support/ProgramRun.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kFrame = 1.0f / 60.0f;
// Window units a drag travels each frame, and its frames: the model turns rotSpeed (2) degrees
// per tenth of a unit, the other way, so 1.2 degrees a frame.
constexpr int kDragStep = 6;
constexpr int kDragFrames = 15;
constexpr float kExpectedTurn = -1.2f * kDragFrames;
// The agent's blue, #0072B2, lit and shaded.
constexpr float kAgentLowHue = 188;
constexpr float kAgentHighHue = 215;

std::string ArtifactFolder() { return testsupport::ProgramRun::ArtifactFolder("sidestep-artifacts"); }

using sidesteptest::Pointer;

// A drag's event in this test's window.
SDL_Event PointerEvent(Pointer pointer, int phase, int x, int y) {
  return sidesteptest::PointerEvent(pointer, phase, x, y, kWidth, kHeight);
}

class MenuModelWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    session = new game::ScreenSession(
        {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
    engine::DesktopHostDesc desc;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.resizable = false;
    desc.fixedFrameDuration = kFrame;
    desc.renderer.debugChecks = true;
    window = sidestep::GameWindow::Open(*session, desc).release();
    if (window != nullptr && session->LoadLevel("MainMenuGameFull")) window->Host().RunFrames(180);
  }
  static void TearDownTestSuite() {
    delete window;
    delete session;
  }

  static bool Ready() { return window != nullptr && session->GetWorld().FindComponent<game::MenuModelView>() != nullptr; }
  static game::MenuModelView& View() { return *session->GetWorld().FindComponent<game::MenuModelView>(); }
  static float Yaw() { return View().model->GetTransform().EulerAngles().y; }
  // The model's middle in window units from the top left.
  static std::pair<int, int> ModelMiddle() {
    const engine::Vector2 centre = View().ScreenBounds().value_or(engine::Rect{}).Center();
    return {static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(kHeight - centre.y))};
  }
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  // Drags across the model's middle; the turn from the press to the release, in degrees.
  static float Drag(Pointer pointer) {
    auto [x, y] = ModelMiddle();
    Push(PointerEvent(pointer, -1, x, y));
    window->Host().RunFrames(1);
    const float before = Yaw();
    for (int i = 0; i < kDragFrames; ++i) {
      x += kDragStep;
      Push(PointerEvent(pointer, 0, x, y));
      window->Host().RunFrames(1);
    }
    const float turn = std::remainder(Yaw() - before, 360.0f);
    Push(PointerEvent(pointer, 1, x, y));
    window->Host().RunFrames(1);
    return turn;
  }
  static std::optional<engine::Picture> Screenshot(const std::string& name) {
    const std::string path = ArtifactFolder() + "/" + name + ".png";
    window->Host().RequestScreenshot(path);
    window->Host().RunFrame();
    return engine::Picture::ReadPng(path);
  }

  static game::ScreenSession* session;
  static sidestep::GameWindow* window;
};

game::ScreenSession* MenuModelWindowTest::session = nullptr;
sidestep::GameWindow* MenuModelWindowTest::window = nullptr;

TEST_F(MenuModelWindowTest, TheModelIsDrawnWhereItStandsAndAMouseOrFingerDragTurnsIt) {
  ASSERT_TRUE(Ready()) << "no window, or the menu did not load";
  const std::optional<engine::Picture> atRest = Screenshot("menu-model-at-rest");
  ASSERT_TRUE(atRest.has_value());
  const auto [x, y] = ModelMiddle();
  EXPECT_GT(testsupport::PictureProbe(*atRest).CountHue(x, y, 8, kAgentLowHue, kAgentHighHue), 20)
      << "the agent's blue at the model's middle, " << x << ", " << y;

  for (const Pointer pointer : {Pointer::Mouse, Pointer::Finger}) {
    SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "finger");
    EXPECT_NEAR(Drag(pointer), kExpectedTurn, 0.5f);
    window->Host().RunFrames(30);
  }
  EXPECT_TRUE(Screenshot("menu-model-after-drags").has_value());
  EXPECT_EQ(window->Host().GpuErrorCount(), 0);
}

}  // namespace
