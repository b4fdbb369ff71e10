// The level camera rig: the camera glides to the preset viewpoint the board areas choose (one per
// area, and a top view), and the on-screen joystick tilts the rig's pivot a little, springing back
// to its resting attitude when let go.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/board/LevelViews.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class MyCameraController : public LevelViews {
 public:
  // The joystick's deflection on its two axes, (0, 0) when released; read every frame.
  void RotateCamera(float myX, float myY);
  // Glide to area viewpoint `index` (0 to 4) and remember it as the area view. Called by the board
  // areas as the agent moves.
  void SetCameraPosition(int index) override;
  // Toggles the top view against the area view last chosen here; the board areas call it when the
  // agent stands on a sniper-rifle node.
  void SetTopPosition() override;
  // The share of the remaining way a glide covers in `deltaTime`: 1 - e^(-dampening x deltaTime),
  // or all of it for a negative dampening.
  static float GetDampenFactor(float dampening, float deltaTime);

  // Tilt limit either way on each axis, in degrees.
  static constexpr float kTiltLimit = 45;
  // Share of the remaining angle the pivot turns back each frame once the joystick is let go.
  static constexpr float kSpringBack = 0.05f;
  // The glide's dampening: 1 - e^(-2 dt) of the way each frame.
  static constexpr float kGlideDampening = 1;
  // The level is paced at this frame rate; the joystick's gain and the spring-back count frames.
  static constexpr int kFrameRate = 60;

  // Fields, in declared order.
  engine::Ref<engine::Transform> target;            // scene-set: the pivot the joystick tilts
  engine::Ref<engine::Transform> mainObjectCamera;  // scene-set: the camera itself
  float xSpeed = 1;  // degrees of tilt per frame per unit of deflection
  float ySpeed = 1;
  float x = 0;  // accumulated tilt, degrees, within +-45
  float y = 0;
  float smoothTime = 0.2f;
  float xSmooth = 0;
  float ySmooth = 0;
  float xVelocity = 0;
  float yVelocity = 0;
  std::vector<engine::Ref<engine::Transform>> newViews;  // scene-set: one per area, 0 to 4
  engine::Ref<engine::Transform> topView;                // scene-set
  engine::Ref<engine::Transform> currentView;            // the viewpoint being approached
  engine::Quaternion originalRotation;  // the pivot's local rotation when the rig started
  engine::Quaternion temp_rotation;     // the pivot's rotation of the last spring-back step
  bool rotating = true;                 // the joystick was deflected in the previous frame
  float scaleValue = 1;                 // the pivot's uniform scale
  float virtualJoysticX = 0;
  float virtualJoysticY = 0;
  int indexCamera = 0;  // the area view last chosen through SetCameraPosition

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;
  void OnUpdate() override;

 private:
  // The area viewpoint at `index`, or none (a level may have fewer than five).
  engine::Transform* ViewAt(int index) const;
  // Keys 1 to 5 of the main row pick the area views, 6 the top view, without changing indexCamera.
  void ReadViewKeys();
  void AccumulateTilt();
  void SmoothTilt(float deltaTime);
  void TiltPivot();
  void SpringBack();
  void GlideToView(float deltaTime);
};

}  // namespace game
