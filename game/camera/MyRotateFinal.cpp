// The measured angle's mapping and the final turn by a tween.
#include "game/camera/MyRotateFinal.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace game {

float MyRotateFinal::MeasuredAngle(float yaw) {
  if (yaw > 256) return 360 - yaw;
  if (yaw > 180) return -yaw;
  return yaw - 180;
}

void MyRotateFinal::OnUpdate() {
  if (const engine::Transform* measured = myGameObjectTransform.Get()) {
    xAngle = MeasuredAngle(measured->EulerAngles().y);
  }
  if (SeesRifleTurn()) return;
  engine::Transform* model = myPlayer.Get();
  const engine::Transform* marker = to.Get();
  if (!startRotation || model == nullptr || marker == nullptr) return;
  if (!(static_cast<float>(value1) < xAngle && xAngle < static_cast<float>(value2))) return;
  const engine::Vector3 angles = model->EulerAngles();
  // A new turn replaces the running one each frame, so the model settles on the yaw half a second
  // after the angle left the range or the marker was reached.
  engine::RotateTo(model->GetObject(), {angles.x, static_cast<float>(value3Target), angles.z}, kTurnSeconds);
  model->SetPosition(engine::Lerp(model->Position(), marker->Position(), Fraction()));
}

}  // namespace game
