// A joystick-driven turntable: the joystick turns a target object's yaw and elevation (its z
// angle, kept strictly between 0.1 and 179.9 degrees), and the number keys choose one of a set of
// preset viewpoints, which a scene may use as it likes: this component moves no camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class CameraOrbit : public engine::Component {
 public:
  // Turns the target by 8 degrees per unit of deflection: x its yaw, y its elevation.
  void RotateCamera(float myX, float myY);
  // Chooses viewpoint `value` when there is one at that index; otherwise nothing.
  void SetCameraPosition(int value);
  // Chooses the top view, when one is set: the sniper's view over the board.
  void SetCameraSniperPosition();
  // As the level camera's: 1 - e^(-dampening x deltaTime), 1 for a negative dampening.
  static float GetDampenFactor(float dampening, float deltaTime);

  static constexpr int kFrameRate = 30;
  static constexpr float kDegreesPerDeflection = 8;
  static constexpr float kLowestElevation = 0.1f;
  static constexpr float kHighestElevation = 179.9f;

  // Fields, in declared order.
  engine::Ref<engine::Object> target;  // scene-set: the turntable
  float distance = 5;                  // replaced at start by the stored "DistanceSettings"
  float rotationYAxis = 0;
  float rotationXAxis = 0;
  int cameraTargetsIndex = 0;  // the viewpoint the keys chose; 4 for the top view
  std::vector<engine::Ref<engine::Transform>> newViews;  // scene-set
  engine::Ref<engine::Transform> topView;                // scene-set
  engine::Ref<engine::Transform> currentView;
  float myGlobalX = 0;  // the last deflection received
  float myGlobalY = 0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game
