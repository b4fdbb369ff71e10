// The level camera's viewpoints, glide, joystick tilt and spring-back, frame by frame.
#include "game/camera/MyCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/Preferences.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

// Only stores the deflection; OnUpdate applies it once per frame, so several calls within a frame
// leave just the last. Each update reads the view keys, accumulates and smooths the tilt, then
// either tilts the pivot or springs it back, and finally moves the camera towards currentView.
// Choosing a view therefore never jumps the camera: it only changes the goal of the glide.
void MyCameraController::RotateCamera(float myX, float myY) {
  virtualJoysticX = myX;
  virtualJoysticY = myY;
}

void MyCameraController::SetCameraPosition(int index) {
  engine::Transform* view = ViewAt(index);
  if (view == nullptr) {
    engine::Log::Warning("MyCameraController: no area viewpoint " + std::to_string(index) + "; the view stays");
    return;
  }
  indexCamera = index;
  currentView = view;
}

void MyCameraController::SetTopPosition() {
  // The way back uses indexCamera, which the number keys leave alone: after SetCameraPosition(2),
  // key 1 and two calls here, the view is area 2, not 0. If that area has no viewpoint, the top
  // view stays.
  if (currentView.Get() == topView.Get()) {
    if (engine::Transform* area = ViewAt(indexCamera)) currentView = area;
    return;
  }
  if (topView) currentView = topView;
}

float MyCameraController::GetDampenFactor(float dampening, float deltaTime) {
  if (dampening < 0) return 1;
  return 1 - std::exp(-dampening * deltaTime);
}

void MyCameraController::OnCreate() { currentView = ViewAt(0); }

void MyCameraController::OnFirstEnable() {
  GetWorld().GetTime().SetTargetFrameRate(kFrameRate);
  engine::Transform* pivot = target.Get();
  if (pivot == nullptr) return;
  originalRotation = pivot->LocalRotation();
  engine::PreferenceStore& store = engine::Preferences::Store();
  // Tested first because an absent float reads 0, which would shrink the pivot to nothing; without
  // the key the pivot keeps its scene scale.
  if (!store.HasKey(kCameraScale)) {
    scaleValue = 1;
    return;
  }
  scaleValue = store.GetFloat(kCameraScale);
  pivot->SetLocalScale({scaleValue, scaleValue, scaleValue});
}

void MyCameraController::OnUpdate() {
  const float deltaTime = GetTime().DeltaTime();
  ReadViewKeys();
  AccumulateTilt();
  SmoothTilt(deltaTime);
  if (rotating) {
    TiltPivot();
  } else {
    SpringBack();
  }
  GlideToView(deltaTime);
  // Set last, so the branch above acts on the previous frame's deflection: a release starts the
  // spring-back one frame later.
  rotating = virtualJoysticX != 0 || virtualJoysticY != 0;
}

engine::Transform* MyCameraController::ViewAt(int index) const {
  if (index < 0 || index >= static_cast<int>(newViews.size())) return nullptr;
  return newViews[static_cast<size_t>(index)].Get();
}

void MyCameraController::ReadViewKeys() {
  const engine::Input& input = GetWorld().Module<engine::Input>();
  static constexpr engine::Key kAreaKeys[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                              engine::Key::Digit4, engine::Key::Digit5};
  for (int i = 0; i < 5; ++i) {
    if (!input.GetKeyDown(kAreaKeys[i])) continue;
    // A level with fewer area viewpoints has nothing to show for the key: the view stays.
    if (engine::Transform* view = ViewAt(i)) currentView = view;
  }
  if (input.GetKeyDown(engine::Key::Digit6) && topView) currentView = topView;
}

void MyCameraController::AccumulateTilt() {
  // Clamping the sum itself stops a held stick from winding up past the limit, so a reversed push
  // takes effect at once. At speed 1, full deflection reaches 45 after 45 frames.
  x = engine::Clamp(x + virtualJoysticX * xSpeed, -kTiltLimit, kTiltLimit);
  y = engine::Clamp(y - virtualJoysticY * ySpeed, -kTiltLimit, kTiltLimit);
}

void MyCameraController::SmoothTilt(float deltaTime) {
  const float time = std::max(0.0001f, smoothTime);
  xSmooth = engine::SmoothDamp(xSmooth, x, xVelocity, time, deltaTime, engine::kInfinity);
  ySmooth = engine::SmoothDamp(ySmooth, y, yVelocity, time, deltaTime, engine::kInfinity);
}

void MyCameraController::TiltPivot() {
  if (engine::Transform* pivot = target.Get()) pivot->SetLocalRotation(engine::Quaternion::Euler(-ySmooth, xSmooth, 0));
}

void MyCameraController::SpringBack() {
  if (engine::Transform* pivot = target.Get()) {
    temp_rotation = engine::Slerp(pivot->LocalRotation(), originalRotation, kSpringBack);
    pivot->SetLocalRotation(temp_rotation);
  }
  // Clearing the velocities too makes the next push start from rest. Its first frame still lands
  // here, so that frame's tilt is dropped.
  x = y = xSmooth = ySmooth = xVelocity = yVelocity = 0;
}

void MyCameraController::GlideToView(float deltaTime) {
  engine::Transform* camera = mainObjectCamera.Get();
  engine::Transform* view = currentView.Get();
  if (camera == nullptr || view == nullptr) return;
  // At 60 frames per second this is 1 - e^(-1/30), about 0.033 of the remaining way per frame.
  const float share = GetDampenFactor(kGlideDampening, 2 * deltaTime);
  camera->SetPosition(engine::Slerp(camera->Position(), view->Position(), share));
  camera->SetRotation(engine::Slerp(camera->Rotation(), view->Rotation(), share));
}

}  // namespace game
