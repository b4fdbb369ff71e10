// A mouse-drag turntable: while the primary button is held, the horizontal pointer movement turns
// an object about its yaw; its roll is kept at 0 and vertical movement is not used.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class CameraController : public engine::Component {
 public:
  // Fields, in declared order.
  engine::Ref<engine::Object> cameraOrbit;  // scene-set: the object turned
  float rotateSpeed = 8;                    // degrees per unit of pointer movement

 protected:
  void OnUpdate() override;
};

}  // namespace game
