// The free orbit rig: the camera circles a target at a fixed distance, turned by the on-screen
// joystick at 20 degrees a second per unit of deflection, and can approach a preset viewpoint.
// It sits on the camera itself.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class MyInputControl : public engine::Component {
 public:
  // The joystick's deflection on its two axes, (0, 0) when released.
  void RotateCamera(float myX, float myY);
  // Approach viewpoint `index`; an index with no viewpoint changes nothing.
  void SetCameraPosition(int index);
  // As the level camera's: 1 - e^(-dampening x deltaTime), 1 for a negative dampening.
  static float GetDampenFactor(float dampening, float deltaTime);

  // Orbit speed in degrees a second per unit of deflection.
  static constexpr float kOrbitSpeed = 20;

  // Fields, in declared order.
  engine::Ref<engine::Transform> target;  // scene-set: the point orbited
  float distance = 0;                     // replaced at start by the camera's distance to target
  float x = 0;                            // yaw, degrees, unlimited
  float y = 0;                            // pitch, degrees, unlimited
  std::vector<engine::Ref<engine::Transform>> newViews;  // scene-set
  engine::Ref<engine::Transform> topView;                // scene-set
  engine::Ref<engine::Transform> currentView;
  float virtualJoysticX = 0;
  float virtualJoysticY = 0;
  bool cameraPositionRotationChanging = false;  // approaching currentView
  engine::Quaternion rotation;                  // the pose of this frame
  engine::Vector3 position;

 protected:
  void OnFirstEnable() override;
  void OnAfterUpdate() override;

 private:
  void Orbit(float deltaTime);
  void PlaceOnOrbit();
};

}  // namespace game
