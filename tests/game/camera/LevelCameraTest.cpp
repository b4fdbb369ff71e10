// The level camera rig: the joystick's tilt counted per frame and held within 45 degrees, the
// smoothing, the spring-back by 5 % of the remaining angle per frame, the pivot set to the identity
// on the first frame, the viewpoint keys and operations, the glide, the stored scale and the frame
// rate.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "game/keys/PreferenceKeys.h"
#include "tests/game/camera/CameraRig.h"

namespace cameratest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The tilt grows by speed times deflection each frame, with no frame time in it, and is then
// clamped: speed 2 for 23 frames gives 46, held at 45, while 0.5 for 60 frames gives 30.
TEST(LevelCameraTest, HoldingTheJoystickTiltsByItsGainEachFrameUpTo45Degrees) {
  struct Case {
    float speed;
    float deflection;
    int frames;
    float expected;  // the accumulated tilt
  };
  const Case cases[] = {{1, 1, 1, 1},     {1, 1, 10, 10},    {1, 1, 45, 45},  {1, 1, 100, 45},
                        {2, 1, 10, 20},   {2, 1, 23, 45},    {1, -0.5f, 30, -15}, {1, -1, 90, -45},
                        {0.5f, 1, 60, 30}};
  for (const Case& c : cases) {
    // Each case builds its own rig because the tilt accumulates; a shared one would carry the
    // previous case's degrees into the next.
    CameraRig across;
    across.rig->xSpeed = c.speed;
    across.Start();
    // One call is enough for the whole run: the rig holds the deflection until the next
    // RotateCamera, so each of the frames adds to the tilt.
    across.rig->RotateCamera(c.deflection, 0);
    across.Frames(c.frames);
    EXPECT_FLOAT_EQ(across.rig->x, c.expected) << c.speed << " x " << c.deflection << " for " << c.frames;
    EXPECT_FLOAT_EQ(across.rig->y, 0);

    // Up on the joystick counts the other way on the rig's y.
    CameraRig upward;
    upward.rig->ySpeed = c.speed;
    upward.Start();
    upward.rig->RotateCamera(0, c.deflection);
    upward.Frames(c.frames);
    EXPECT_FLOAT_EQ(upward.rig->y, -c.expected) << c.speed << " y " << c.deflection << " for " << c.frames;
  }
}

TEST(LevelCameraTest, TheSmoothedTiltTurnsThePivotAndNeverPassesTheLimit) {
  CameraRig camera;
  camera.Start();
  // The y deflection is negative because the rig counts it the other way, so both tilts climb to
  // +45.
  camera.rig->RotateCamera(1, -1);
  float previous = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    camera.Frames(1);
    const float smooth = camera.rig->xSmooth;
    // The smoothed value may only rise towards the accumulated one; the small margins here and
    // below allow for float rounding.
    EXPECT_GE(smooth, previous - 1e-5f) << frame;
    EXPECT_LE(smooth, camera.rig->x + 1e-4f) << "the smoothing never overshoots, frame " << frame;
    previous = smooth;
  }
  // The accumulated tilt is full after 45 of the 120 frames, which leaves 75 frames for the
  // smoothing to close the gap.
  EXPECT_NEAR(camera.rig->xSmooth, 45, 0.01f);
  EXPECT_NEAR(camera.rig->ySmooth, 45, 0.01f);
  // Euler (-ySmooth, xSmooth, 0): pitched up by 45 and turned by 45.
  EXPECT_LT(engine::Angle(camera.pivot->LocalRotation(), Quaternion::Euler(-45, 45, 0)), 0.05f);
}

TEST(LevelCameraTest, TheFirstFrameSetsThePivotToTheIdentityAndTheNextOnesPullItBack) {
  RigLayout turned;
  turned.pivotRotation = Quaternion::Euler(0, 30, 0);
  CameraRig camera(turned);
  camera.Start();
  camera.Frames(1);
  EXPECT_EQ(camera.pivot->LocalRotation(), Quaternion::Identity()) << "rotating starts true with no tilt";
  // Each later frame turns 5 % of the remaining way back to the attitude it was placed at.
  for (int frame = 2; frame <= 40; ++frame) {
    camera.Frames(1);
    const float remaining = engine::Angle(camera.pivot->LocalRotation(), camera.rig->originalRotation);
    // The exponent is one less than the frame number because frame 1 only sets the identity, the
    // full 30 degrees away. Frame 2 leaves 28.5, frame 3 about 27.08 and frame 40 about 4.06.
    EXPECT_NEAR(remaining, 30 * std::pow(0.95f, static_cast<float>(frame - 1)), 0.02f) << frame;
  }
}

TEST(LevelCameraTest, LettingGoSpringsBackByFivePercentOfTheRemainingAnglePerFrame) {
  CameraRig camera;
  camera.Start();
  camera.rig->RotateCamera(1, 0);
  camera.Frames(60);
  camera.rig->RotateCamera(0, 0);
  // The frame after the release still tilts: the joystick was deflected in the frame before.
  camera.Frames(1);
  // The tilt was already at its limit, so the one extra tilting frame cannot push it further.
  EXPECT_FLOAT_EQ(camera.rig->x, 45);
  const float released = engine::Angle(camera.pivot->LocalRotation(), Quaternion::Identity());
  EXPECT_GT(released, 40) << "the smoothed tilt is most of the way to 45";
  float previous = released;
  for (int frame = 1; frame <= 60; ++frame) {
    camera.Frames(1);
    const float remaining = engine::Angle(camera.pivot->LocalRotation(), Quaternion::Identity());
    // The ratio of neighbouring frames is checked, not the angle itself, since the smoothed tilt
    // at release is not exactly 45.
    EXPECT_NEAR(remaining / previous, 0.95f, 0.002f) << frame;
    EXPECT_LT(engine::Angle(camera.pivot->LocalRotation(), camera.rig->temp_rotation), 0.01f);
    previous = remaining;
    // The accumulated tilt, its smoothed value and the smoothing velocity are cleared from the
    // first spring-back frame on, while the pivot itself is still turning back.
    EXPECT_EQ(camera.rig->x, 0);
    EXPECT_EQ(camera.rig->xSmooth, 0);
    EXPECT_EQ(camera.rig->xVelocity, 0);
  }
  EXPECT_NEAR(previous, released * std::pow(0.95f, 60.0f), 0.05f);
}

TEST(LevelCameraTest, TheNumberKeysPickViewsAndTheTopViewTogglesBackToTheLastChosenArea) {
  CameraRig camera;
  camera.Start();
  EXPECT_EQ(camera.rig->currentView.Get(), camera.views[0]) << "the first area's view at the start";
  struct Step {
    const char* what;
    std::function<void()> act;
    int expectedView;  // index into the area views, -1 the top view
    int expectedIndex;
  };
  // The steps share one rig and depend on their order. A number key changes only the current view,
  // whereas SetCameraPosition also records its index in indexCamera, and that index is where
  // SetTopPosition returns to from the top view.
  const Step steps[] = {
      {"key 3", [&] { camera.PressKey(engine::Key::Digit3); }, 2, 0},
      {"SetCameraPosition(1)", [&] { camera.rig->SetCameraPosition(1); }, 1, 1},
      {"key 5", [&] { camera.PressKey(engine::Key::Digit5); }, 4, 1},
      {"key 6", [&] { camera.PressKey(engine::Key::Digit6); }, -1, 1},
      {"key 1", [&] { camera.PressKey(engine::Key::Digit1); }, 0, 1},
      {"SetTopPosition", [&] { camera.rig->SetTopPosition(); }, -1, 1},
      {"SetTopPosition again: the area of SetCameraPosition, not of key 1", [&] { camera.rig->SetTopPosition(); }, 1, 1},
      {"key 4 then SetTopPosition twice", [&] {
         // Key 4 shows area view 3 but leaves indexCamera at 1, so the first toggle goes to the
         // top view and the second to area view 1.
         camera.PressKey(engine::Key::Digit4);
         camera.rig->SetTopPosition();
         camera.rig->SetTopPosition();
       }, 1, 1},
  };
  for (const Step& step : steps) {
    step.act();
    // The sign is tested before the cast, as -1 converted to size_t would index far past the end.
    engine::Transform* expected = step.expectedView < 0 ? camera.top : camera.views[static_cast<size_t>(step.expectedView)];
    EXPECT_EQ(camera.rig->currentView.Get(), expected) << step.what;
    EXPECT_EQ(camera.rig->indexCamera, step.expectedIndex) << step.what;
  }
}

TEST(LevelCameraTest, ALevelWithFewerViewpointsKeepsItsViewForTheMissingOnes) {
  RigLayout layout;
  layout.areaViews = 2;
  layout.topView = false;
  CameraRig camera(layout);
  camera.Start();
  // Clearing after the start leaves only the lines caused by the requests below.
  engine::Log::Clear();
  // Keys without a viewpoint are ignored silently; the two log lines counted below come from the
  // two SetCameraPosition calls.
  camera.PressKey(engine::Key::Digit4);
  camera.PressKey(engine::Key::Digit6);
  EXPECT_EQ(camera.rig->currentView.Get(), camera.views[0]);
  camera.rig->SetCameraPosition(3);
  camera.rig->SetCameraPosition(-1);
  EXPECT_EQ(camera.rig->currentView.Get(), camera.views[0]);
  EXPECT_EQ(camera.rig->indexCamera, 0);
  // This has to be an ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(engine::Log::Lines().size(), 2u);
  EXPECT_EQ(engine::Log::Lines()[0].text, "MyCameraController: no area viewpoint 3; the view stays");
  camera.rig->SetTopPosition();
  EXPECT_EQ(camera.rig->currentView.Get(), camera.views[0]) << "no top view to toggle to";
}

TEST(LevelCameraTest, TheCameraGlidesTheShareOneMinusEToTheMinusTwoDtOfTheWayEachFrame) {
  CameraRig camera;
  camera.Start();
  camera.rig->SetCameraPosition(3);
  // The goal can be read once up front: the viewpoint hangs under the pivot, and the pivot does
  // not move during this test.
  const Vector3 goal = camera.views[3]->Position();
  const Quaternion goalRotation = camera.views[3]->Rotation();
  // Frame 1 sets the pivot to the identity it already has, so the world poses stay put.
  Vector3 expected = camera.camera->Position();
  Quaternion expectedRotation = camera.camera->Rotation();
  // At 60 frames a second the share is about 0.0328 of what remains, so the steps shrink as the
  // camera nears the goal.
  const float share = 1 - std::exp(-2.0f / 60);
  for (int frame = 1; frame <= 5; ++frame) {
    camera.Frames(1);
    // The expected pose is advanced from its own previous value, not from the camera's, so a wrong
    // step would add up over the frames.
    expected = engine::Slerp(expected, goal, share);
    expectedRotation = engine::Slerp(expectedRotation, goalRotation, share);
    EXPECT_LT(engine::Distance(camera.camera->Position(), expected), 1e-3f) << frame;
    EXPECT_LT(engine::Angle(camera.camera->Rotation(), expectedRotation), 0.01f) << frame;
  }
  // The literal is the camera's placement in CameraRig, which is also its world position under an
  // unscaled pivot at the origin.
  const float start = engine::Distance(Vector3{0, 20, -20}, goal);
  camera.Frames(175);  // three seconds in all: e^-6 of the way is left
  EXPECT_NEAR(engine::Distance(camera.camera->Position(), goal) / start, std::exp(-6.0f), 0.002f);
}

TEST(LevelCameraTest, TheDampenFactor) {
  struct Case {
    float dampening;
    float deltaTime;
    float expected;
  };
  // The factor is 1 - e^(-dampening * deltaTime), so 3 over 0.5 seconds gives about 0.777. A
  // negative dampening gives 1 whatever the time: the last case has a zero deltaTime, for which
  // the formula alone would give 0.
  const Case cases[] = {{1, 2.0f / 60, 1 - std::exp(-2.0f / 60)}, {1, 0, 0}, {3, 0.5f, 1 - std::exp(-1.5f)},
                        {0, 1, 0}, {-1, 0.1f, 1}, {-0.001f, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(game::MyCameraController::GetDampenFactor(c.dampening, c.deltaTime), c.expected)
        << c.dampening << ", " << c.deltaTime;
  }
}

TEST(LevelCameraTest, TheStoredScaleSizesThePivotAndItsAbsenceKeepsTheSceneScale) {
  RigLayout scaled;
  scaled.pivotScale = {2, 2, 2};
  CameraRig absent(scaled);
  // A rate other than 60 is set first, so that the 60 checked below must come from the rig.
  absent.world.GetTime().SetTargetFrameRate(30);
  absent.Start();
  absent.Frames(1);
  EXPECT_EQ(absent.pivot->LocalScale(), (Vector3{2, 2, 2}));
  // The value falls back to 1 while the pivot stays at 2, so the fallback is not applied to the
  // pivot.
  EXPECT_EQ(absent.rig->scaleValue, 1);
  EXPECT_EQ(absent.world.GetTime().TargetFrameRate(), 60);

  CameraRig stored(scaled);
  // The order matters: the CameraRig constructor installs a new, empty preference store, so the
  // value must be written after it and before Start.
  engine::Preferences::Store().SetFloat(game::kCameraScale, 1.5f);
  stored.Start();
  stored.Frames(1);
  // The stored scale replaces the placed one; multiplying them would give 3.
  EXPECT_EQ(stored.pivot->LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(stored.rig->scaleValue, 1.5f);
  EXPECT_FALSE(engine::Preferences::Store().HasKey(game::kOrbitDistance)) << "the rig writes nothing";
}

}  // namespace
}  // namespace cameratest
