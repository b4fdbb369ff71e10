// The drag turntable's yaw from the pointer.
#include "game/camera/CameraController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/camera/PointerAxis.h"

namespace game {

// While the primary button is held and an object is set, adds rotateSpeed times the pointer's x
// movement to its yaw each frame, unscaled by frame time: at speed 8, a movement of 0.5 turns 4
// degrees.
void CameraController::OnUpdate() {
  const engine::Input& input = GetWorld().Module<engine::Input>();
  engine::Object* turned = cameraOrbit.Get();
  if (turned == nullptr || !input.GetPointerButton()) return;
  const engine::Vector3 angles = turned->GetTransform().EulerAngles();
  turned->GetTransform().SetEulerAngles({angles.x, angles.y + rotateSpeed * PointerAxisX(input), 0});
}

}  // namespace game
