// The orbit rig's approach to a viewpoint and its free orbit, after every frame's updates.
#include "game/camera/MyInputControl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/camera/MyCameraController.h"

namespace game {

void MyInputControl::RotateCamera(float myX, float myY) {
  virtualJoysticX = myX;
  virtualJoysticY = myY;
}

void MyInputControl::SetCameraPosition(int index) {
  if (index < 0 || index >= static_cast<int>(newViews.size()) || !newViews[static_cast<size_t>(index)]) {
    engine::Log::Warning("MyInputControl: no viewpoint " + std::to_string(index) + "; the orbit stays");
    return;
  }
  currentView = newViews[static_cast<size_t>(index)];
  cameraPositionRotationChanging = true;
}

float MyInputControl::GetDampenFactor(float dampening, float deltaTime) {
  return MyCameraController::GetDampenFactor(dampening, deltaTime);
}

void MyInputControl::OnFirstEnable() {
  const engine::Vector3 angles = GetTransform().EulerAngles();
  x = angles.y;
  y = angles.x;
  if (const engine::Transform* centre = target.Get()) distance = (GetTransform().Position() - centre->Position()).Length();
}

void MyInputControl::OnAfterUpdate() {
  const float deltaTime = GetTime().DeltaTime();
  const engine::Transform* view = currentView.Get();
  if (cameraPositionRotationChanging && view != nullptr) {
    // The approach turns the camera towards the viewpoint and keeps it on the orbit; the joystick
    // still turns it, and the orbit's own angles decide the pose applied.
    rotation = engine::Slerp(GetTransform().Rotation(), view->Rotation(), GetDampenFactor(1, 2 * deltaTime));
    if (const engine::Transform* centre = target.Get()) position = rotation * engine::Vector3{0, 0, -distance} + centre->Position();
    Orbit(deltaTime);
    cameraPositionRotationChanging = !(GetTransform().Position() == view->Position());
  } else {
    Orbit(deltaTime);
    PlaceOnOrbit();
  }
  GetTransform().SetRotation(rotation);
  GetTransform().SetPosition(position);
}

void MyInputControl::Orbit(float deltaTime) {
  x += kOrbitSpeed * virtualJoysticX * deltaTime;
  y -= kOrbitSpeed * virtualJoysticY * deltaTime;
  rotation = engine::Quaternion::Euler(y, x, 0);
}

void MyInputControl::PlaceOnOrbit() {
  const engine::Transform* centre = target.Get();
  position = rotation * engine::Vector3{0, 0, -distance} + (centre != nullptr ? centre->Position() : engine::Vector3{});
}

}  // namespace game
