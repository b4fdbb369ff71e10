// The joystick's deflection handed to the rigs.
#include "game/camera/JoystickRelay.h"

#include "engine/ui/Joystick.h"
#include "game/camera/CameraOrbit.h"
#include "game/camera/MyCameraController.h"
#include "game/camera/MyInputControl.h"

namespace game {

void JoystickRelay::Forward() {
  const engine::Joystick* stick = joystick.Get();
  if (stick == nullptr) return;
  const engine::Vector2 value = stick->Value();
  if (MyCameraController* rig = levelCamera.Get()) rig->RotateCamera(value.x, value.y);
  if (MyInputControl* orbit = orbitCamera.Get()) orbit->RotateCamera(value.x, value.y);
  if (CameraOrbit* table = turntable.Get()) table->RotateCamera(value.x, value.y);
}

}  // namespace game
