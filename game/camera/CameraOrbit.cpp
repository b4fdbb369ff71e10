// The turntable's joystick turn with its elevation limits, and its viewpoint keys.
#include "game/camera/CameraOrbit.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/camera/MyCameraController.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

void CameraOrbit::RotateCamera(float myX, float myY) {
  myGlobalX = myX;
  myGlobalY = myY;
  engine::Object* turntable = target.Get();
  if (turntable == nullptr) return;
  engine::Transform& transform = turntable->GetTransform();
  const engine::Vector3 angles = transform.EulerAngles();
  float rise = kDegreesPerDeflection * myY;
  // A push that would lay the turntable flat or turn it over turns only its yaw.
  if (angles.z + rise <= kLowestElevation || angles.z + rise >= kHighestElevation) rise = 0;
  transform.SetEulerAngles({angles.x, angles.y + kDegreesPerDeflection * myX, angles.z + rise});
}

void CameraOrbit::SetCameraPosition(int value) {
  if (value < 0 || value >= static_cast<int>(newViews.size())) return;
  currentView = newViews[static_cast<size_t>(value)];
}

void CameraOrbit::SetCameraSniperPosition() {
  if (topView) currentView = topView;
}

float CameraOrbit::GetDampenFactor(float dampening, float deltaTime) {
  return MyCameraController::GetDampenFactor(dampening, deltaTime);
}

void CameraOrbit::OnCreate() {
  GetWorld().GetTime().SetTargetFrameRate(kFrameRate);
  engine::Log::Info("CameraDebug-1");
  // No setting writes the distance yet: an absent key reads 0, as the store's floats do.
  distance = engine::Preferences::Store().GetFloat(kOrbitDistance);
  const engine::Vector3 angles = GetTransform().EulerAngles();
  rotationXAxis = angles.x;
  rotationYAxis = angles.y;
}

void CameraOrbit::OnUpdate() {
  const engine::Input& input = GetWorld().Module<engine::Input>();
  static constexpr engine::Key kViewKeys[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                              engine::Key::Digit4};
  for (int i = 0; i < 4; ++i) {
    if (!input.GetKeyDown(kViewKeys[i]) || i >= static_cast<int>(newViews.size())) continue;
    currentView = newViews[static_cast<size_t>(i)];
    cameraTargetsIndex = i;
  }
  if (input.GetKeyDown(engine::Key::Digit5) && topView) {
    currentView = topView;
    cameraTargetsIndex = 4;
  }
}

}  // namespace game
