// The headless host as every host behaves: a frame runs the frame body in place of the world's own
// step, frames are counted either way, and the picture it answers for is the installed backend's
// pretend screen.
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"

namespace {

TEST(HeadlessHost, AFrameRunsTheBodyInPlaceOfTheWorldsStepAndIsCounted) {
  engine::World world;
  engine::HeadlessHost host(world, 0.25f);
  host.RunFrames(2);
  EXPECT_EQ(host.FrameCount(), 2u);
  EXPECT_EQ(world.GetTime().FrameCount(), 2u) << "no body: the world steps itself";

  std::vector<float> seconds;
  host.SetFrameBody([&seconds](float frame) { seconds.push_back(frame); });
  host.RunSeconds(0.5);
  EXPECT_EQ(seconds, (std::vector<float>{0.25f, 0.25f}));
  EXPECT_EQ(world.GetTime().FrameCount(), 2u) << "the body decides whether the world steps";
  EXPECT_EQ(host.FrameCount(), 4u);

  host.SetFrameBody(nullptr);
  world.RequestQuit();
  EXPECT_FALSE(host.RunFrame()) << "a world that asked to quit ends the loop";
}

TEST(HeadlessHost, ItsPictureIsTheInstalledBackendsScreen) {
  std::unique_ptr<engine::PlatformBackend> previous = engine::Platform::Install(
      std::make_unique<engine::HeadlessBackend>(engine::HeadlessScreenDesc{390, 844, {}, false}));
  engine::World world;
  engine::HeadlessHost host(world);
  EXPECT_EQ(host.DrawableWidth(), 390);
  EXPECT_EQ(host.DrawableHeight(), 844);
  EXPECT_EQ(host.DevicePixelRatio(), 1);
  host.SetFullScreen(true);
  host.SetCursorVisible(false);
  EXPECT_TRUE(host.IsFullScreen());
  EXPECT_FALSE(host.IsCursorVisible());
  EXPECT_EQ(host.DrawableWidth(), 390) << "full screen keeps the size";
  engine::Platform::Install(std::move(previous));
}

}  // namespace
