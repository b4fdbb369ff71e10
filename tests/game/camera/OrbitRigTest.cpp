// The orbit rig on the camera: its start from the camera's pose, the orbit at 20 degrees a second
// per unit of deflection with no limits, the approach to a viewpoint, and a viewpoint that is not
// there.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/camera/MyInputControl.h"
#include "game/session/GameTypes.h"

namespace cameratest {
namespace {

using engine::Vector3;

// A camera 10 units behind a target at (1, 0, 2), looking at it, with one viewpoint off to the side.
struct OrbitScene {
  OrbitScene() {
    game::RegisterGameTypes();
    auto scene = std::make_unique<engine::Scene>(world, "Orbit");
    engine::Transform& centre = scene->CreateObject("Target").GetTransform();
    centre.SetPosition({1, 0, 2});
    view = &scene->CreateObject("View").GetTransform();
    view->SetPosition({11, 0, 2});
    view->SetEulerAngles({0, 270, 0});
    engine::Object& camera = scene->CreateObject("Camera");
    camera.GetTransform().SetPosition({1, 0, -8});
    orbit = camera.AddComponent<game::MyInputControl>();
    orbit->target = &centre;
    orbit->newViews.emplace_back(view);
    world.ActivateScene(std::move(scene));
  }

  engine::Transform& Camera() { return orbit->GetTransform(); }

  engine::World world;
  engine::HeadlessHost host{world};
  game::MyInputControl* orbit = nullptr;
  engine::Transform* view = nullptr;
};

TEST(OrbitRigTest, TheOrbitTurnsTwentyDegreesASecondPerUnitAndKeepsItsDistance) {
  struct Case {
    engine::Vector2 deflection;
    int frames;
    float yaw;    // x after the frames
    float pitch;  // y after the frames
  };
  const Case cases[] = {{{1, 0}, 60, 20, 0},   {{-0.5f, 0}, 120, -20, 0}, {{0, 1}, 60, 0, -20},
                        {{0, -1}, 600, 0, 200}, {{1, 1}, 30, 10, -10}};
  for (const Case& c : cases) {
    OrbitScene scene;
    scene.host.RunFrames(1);
    EXPECT_FLOAT_EQ(scene.orbit->distance, 10) << "the camera's distance from the target at the start";
    scene.orbit->RotateCamera(c.deflection.x, c.deflection.y);
    scene.host.RunFrames(static_cast<uint64_t>(c.frames));
    EXPECT_NEAR(scene.orbit->x, c.yaw, 1e-3f) << c.deflection.x << ", " << c.deflection.y;
    EXPECT_NEAR(scene.orbit->y, c.pitch, 1e-3f) << c.deflection.x << ", " << c.deflection.y;
    const Vector3 offset = scene.Camera().Position() - Vector3{1, 0, 2};
    EXPECT_NEAR(offset.Length(), 10, 1e-3f);
    // The camera looks at the target from the orbit: its forward points back along the offset.
    EXPECT_LT(engine::Angle(scene.Camera().Forward(), -offset), 0.05f);
  }
}

TEST(OrbitRigTest, ChoosingAViewpointApproachesItAndAMissingOneChangesNothing) {
  OrbitScene scene;
  scene.host.RunFrames(1);
  engine::Log::Clear();
  scene.orbit->SetCameraPosition(1);
  scene.orbit->SetCameraPosition(-1);
  EXPECT_FALSE(scene.orbit->cameraPositionRotationChanging);
  EXPECT_EQ(scene.orbit->currentView.Get(), nullptr);
  ASSERT_EQ(engine::Log::Lines().size(), 2u);
  EXPECT_EQ(engine::Log::Lines()[0].text, "MyInputControl: no viewpoint 1; the orbit stays");
  scene.orbit->SetCameraPosition(0);
  EXPECT_TRUE(scene.orbit->cameraPositionRotationChanging);
  EXPECT_EQ(scene.orbit->currentView.Get(), scene.view);
  // While approaching, the camera stands on the orbit one glide step (1 - e^(-2 dt)) from its
  // orbit's attitude towards the viewpoint's, and keeps the orbit's own attitude: with no deflection
  // every frame takes the same step from the same attitude, so it never reaches the viewpoint.
  const engine::Quaternion attitude = scene.Camera().Rotation();
  const engine::Quaternion step = engine::Slerp(attitude, scene.view->Rotation(), 1 - std::exp(-2.0f / 60));
  const Vector3 expected = step * Vector3{0, 0, -10} + Vector3{1, 0, 2};
  scene.host.RunFrames(30);
  EXPECT_TRUE(scene.orbit->cameraPositionRotationChanging) << "the camera is not at the viewpoint";
  EXPECT_LT(engine::Distance(scene.Camera().Position(), expected), 1e-3f) << engine::ToString(scene.Camera().Position());
  EXPECT_LT(engine::Angle(scene.Camera().Rotation(), attitude), 0.01f);
}

}  // namespace
}  // namespace cameratest
