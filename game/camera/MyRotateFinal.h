// The final pose with a measured angle: the yaw of a watched transform is mapped to a signed
// angle, and while it lies in the scene's range (exclusive) the armed model turns to a fixed world
// yaw over half a second and moves towards the marker.
#pragma once

#include "engine/core/Ref.h"
#include "game/camera/RotateFinal.h"

namespace game {

class MyRotateFinal : public RotateFinal {
 public:
  // The signed angle for a yaw of 0 to 360 degrees: 360 - yaw above 256, -yaw above 180, and
  // yaw - 180 up to 180.
  static float MeasuredAngle(float yaw);

  static constexpr float kTurnSeconds = 0.5f;

  // Fields after RotateFinal's, in declared order.
  engine::Ref<engine::Transform> myGameObjectTransform;  // scene-set: the transform whose yaw is measured
  float xAngle = 0;                                      // the measured angle
  int value1 = 0;                                        // scene-set: the accepted range, exclusive
  int value2 = 0;
  int value3Target = 0;  // scene-set: the world yaw the model turns to

 protected:
  void OnUpdate() override;
};

}  // namespace game
