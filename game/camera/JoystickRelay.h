// Hands the on-screen joystick's deflection to the camera rig the scene names: the level camera,
// the orbit rig or the turntable. The joystick's change event is bound to Forward in the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Joystick;
}  // namespace engine

namespace game {

class CameraOrbit;
class MyCameraController;
class MyInputControl;

class JoystickRelay : public engine::Component {
 public:
  // Bound to the joystick's onValueChanged: RotateCamera on every rig set, with the deflection.
  void Forward();

  // Fields, in declared order; all scene-set.
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<MyCameraController> levelCamera;
  engine::Ref<MyInputControl> orbitCamera;
  engine::Ref<CameraOrbit> turntable;
};

}  // namespace game
