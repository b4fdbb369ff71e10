// The desktop host in a real window: system events reach the world's input, the game's screen
// and cursor queries ask the window, the settings' quality level reaches the renderer, a
// screenshot shows what was drawn, and unfixed frames are paced to the target frame rate.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"

namespace {

using engine::DesktopHost;
using engine::Input;
using engine::Key;
using engine::Vector2;

// Width and height differ, so a test that mixed up the two axes would see wrong numbers.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// A real window over a world of its own for each test. Tests push SDL events or change engine
// settings, run a frame, then look at the input, the renderer or the window.
class DesktopHostTest : public ::testing::Test {
 protected:
  // Frames here advance by a fixed sixtieth of a second, so results do not hang on how fast the
  // machine draws.
  void SetUp() override {
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    engine::DesktopHostDesc desc;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.fixedFrameDuration = 1.0f / 60.0f;
    desc.renderer.debugChecks = true;
    host = DesktopHost::Create(world, desc);
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
    // host without checking it.
    ASSERT_NE(host, nullptr) << "no window: is an X display (Xvfb) there?";
  }

  // SDL copies the event into its queue, so a local may be passed. SDL_PushEvent returns 1 when
  // the event was queued, 0 when a filter dropped it and a negative number on error. A failure
  // here leaves Push, not the calling test.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  // Declared before host and so destroyed after it, since the host was created over this world.
  engine::World world;
  std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopHostTest, KeysPointerAndFingersReachTheWorldsInput) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // The scancode is the one key field filled in: the key must be recognised by its position, not
  // by the character it types.
  key.key.keysym.scancode = SDL_SCANCODE_5;
  Push(key);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 20;
  Push(press);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window, counted from the top. 0.25 down of 640
  // is 480 up from the bottom, and 0.5 across of 360 is 180.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  // One frame takes in all three queued events.
  ASSERT_TRUE(host->RunFrame());
  const Input& input = world.Module<Input>();
  EXPECT_TRUE(input.GetKeyDown(Key::Digit5));
  EXPECT_TRUE(input.GetPointerButton());
  // The window counts from its top, the input from the bottom.
  EXPECT_TRUE(input.PointerPosition() == Vector2(10, kHeight - 20));
  ASSERT_NE(input.FindTouch(7), nullptr);
  EXPECT_TRUE(input.FindTouch(7)->position == Vector2(kWidth * 0.5f, kHeight * 0.75f));
  EXPECT_TRUE(input.ScreenSize() == Vector2(kWidth, kHeight));

  // The press and the release sit in separate frames, so the release is seen as GetKeyUp while
  // GetKey has already gone false.
  key.type = SDL_KEYUP;
  Push(key);
  ASSERT_TRUE(host->RunFrame());
  EXPECT_TRUE(input.GetKeyUp(Key::Digit5));
  EXPECT_FALSE(input.GetKey(Key::Digit5));
}

TEST_F(DesktopHostTest, TheGamesScreenAndCursorAskTheWindowWhileTheHostRuns) {
  EXPECT_EQ(engine::Screen::Width(), kWidth);
  EXPECT_EQ(engine::Screen::Height(), kHeight);
  EXPECT_FALSE(engine::Screen::Resolutions().empty());
  EXPECT_FALSE(engine::Screen::FullScreen());
  // The new size is checked after a frame has run, through the host and through Screen alike.
  engine::Screen::SetResolution(300, 500, false);
  host->RunFrame();
  EXPECT_EQ(host->DrawableWidth(), 300);
  EXPECT_EQ(engine::Screen::Height(), 500);
  engine::Cursor::SetVisible(false);
  EXPECT_FALSE(host->IsCursorVisible());
  engine::Cursor::SetVisible(true);
  EXPECT_TRUE(engine::Cursor::Visible());
  // Destroying the host gives Screen its former backend back, so the static call below still has
  // something to ask.
  host.reset();
  EXPECT_NE(engine::Screen::Width(), 300) << "the previous backend is back";
}

TEST_F(DesktopHostTest, TheSettingsQualityLevelReachesTheRenderer) {
  // The levels go up and then down, so a renderer that followed changes in one direction alone
  // would fail at 1.
  for (const int level : {0, 2, 1}) {
    engine::QualitySettings::SetQualityLevel(level);
    host->RunFrame();
    EXPECT_EQ(host->GetRenderer().QualityLevel(), level);
  }
}

TEST_F(DesktopHostTest, AScreenshotShowsTheFrameDrawn) {
  auto* camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
  camera->clearColor = {1, 0, 0, 1};
  // An unset and an empty variable both lead to /tmp.
  const char* tmp = std::getenv("SIDESTEP_TEST_TMP");
  const std::string path =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/desktop-host-shot.png";
  // A picture left by an earlier run must not pass for the first one taken here.
  std::filesystem::remove(path);
  for (const int level : {0, 2}) {
    SCOPED_TRACE(level);
    engine::QualitySettings::SetQualityLevel(level);
    host->RequestScreenshot(path);
    host->RunFrame();
    const std::optional<engine::Picture> picture = engine::Picture::ReadPng(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, kWidth);
    EXPECT_EQ(picture->height, kHeight);
    const engine::Color centre = picture->At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.95f);
    EXPECT_LT(centre.g, 0.05f);
  }
  // Counts errors over the frames of both levels, with the renderer's debug checks switched on in
  // SetUp.
  EXPECT_EQ(host->GpuErrorCount(), 0);
}

TEST_F(DesktopHostTest, QuitEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(host->RunFrame());
  EXPECT_TRUE(host->IsQuitting());
  world.RequestQuit();
  host->Run();  // returns at once
  // The frame that met the quit event is not counted, and neither Run nor the quit request adds
  // one.
  EXPECT_EQ(host->FrameCount(), 0u);
}

// Stays off the fixture, whose fixed frame duration would take real time out of the test.
TEST(DesktopHostPacingTest, FramesOfRealTimeFollowTheTargetFrameRate) {
  engine::World world;
  world.GetTime().SetTargetFrameRate(20);
  engine::DesktopHostDesc desc;
  desc.width = 64;
  desc.height = 64;
  std::unique_ptr<DesktopHost> host = DesktopHost::Create(world, desc);
  ASSERT_NE(host, nullptr);
  // The clock starts after the window exists, so the cost of creating it cannot make up for
  // missing waits.
  const auto start = std::chrono::steady_clock::now();
  host->RunFrames(7);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Seven frames at 20 per second span at least six periods of 50 ms.
  EXPECT_GE(seconds, 0.28);
  EXPECT_GT(world.GetTime().RealTime(), 0.25);
}

}  // namespace
