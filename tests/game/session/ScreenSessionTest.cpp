// The game session on a screen, without a window: a level loaded by name is dressed by the end of
// its first frame, framed for the picture size it was told, drawn by a host at the settings'
// quality level, and a refused level leaves the running one in place.
#include "game/session/screen/ScreenSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/screen/ScreenHost.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

float CameraDistanceFromAgent(engine::World& world) {
  const engine::Camera* camera = engine::Camera::Main(world);
  const engine::Object* agent = world.Find("Agent");
  if (camera == nullptr || agent == nullptr) return -1;
  return (camera->GetTransform().Position() - agent->GetTransform().Position()).Length();
}

TEST(ScreenSession, ALoadedLevelIsDressedAndDrawnFromItsFirstFrame) {
  game::ScreenSession session({SIDESTEP_FIXTURES, {}});
  ASSERT_TRUE(session.LoadLevel("BoardFixture"));
  EXPECT_EQ(engine::Camera::Main(session.GetWorld()), nullptr) << "nothing is dressed before a frame runs";

  engine::Renderer renderer(std::make_unique<engine::NullRenderBackend>());
  engine::WorldRenderer worldRenderer(session.GetWorld(), renderer);
  const int quality = engine::QualitySettings::GetQualityLevel();
  const int otherQuality = (quality + 1) % engine::QualitySettings::LevelCount();
  engine::QualitySettings::SetQualityLevel(otherQuality);
  session.SetPictureSize(360, 640);
  session.Step(kFrameSeconds);
  engine::ScreenHost::DrawWorld(worldRenderer, 360, 640);
  engine::QualitySettings::SetQualityLevel(quality);

  EXPECT_NE(engine::Camera::Main(session.GetWorld()), nullptr);
  const engine::Object* agent = session.GetWorld().Find("Agent");
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Children().size(), 1u) << "the agent carries its model";
  EXPECT_EQ(renderer.QualityLevel(), otherQuality);
  EXPECT_GT(renderer.LastFrameStats().draws, 0);
  EXPECT_EQ(renderer.LastFrameStats().views, 1);
}

TEST(ScreenSession, TheBoardIsFramedForThePictureSizeGivenBeforeTheFirstFrame) {
  // A narrow picture sees less of the board across, so its camera stands further back.
  const auto distanceFor = [](int width, int height) {
    game::ScreenSession session({SIDESTEP_FIXTURES, {}});
    session.SetPictureSize(width, height);
    session.LoadLevel("BoardFixture");
    session.Step(kFrameSeconds);
    return CameraDistanceFromAgent(session.GetWorld());
  };
  const float portrait = distanceFor(360, 640);
  const float landscape = distanceFor(1280, 720);
  ASSERT_GT(landscape, 0);
  EXPECT_GT(portrait, landscape * 1.2f);
}

TEST(ScreenSession, ARefusedLevelLeavesTheRunningOneInPlace) {
  game::ScreenSession session({SIDESTEP_FIXTURES, {}});
  ASSERT_TRUE(session.LoadLevel("BoardFixture"));
  session.Step(kFrameSeconds);
  engine::Log::Clear();
  for (const char* name : {"NoSuchLevel", "Broken", "../scenes/BoardFixture"}) {
    EXPECT_FALSE(session.LoadLevel(name)) << name;
    session.Step(kFrameSeconds);
    EXPECT_NE(session.GetWorld().Find("Agent"), nullptr) << name;
  }
  EXPECT_EQ(engine::Log::Lines().size(), 3u) << "one line for each refusal";
}

}  // namespace
