// The final pose's arming by the rifle turn and the model's way to the marker.
#include "game/camera/RotateFinal.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

// Polls the animator, then blends the model's rotation and position towards the marker from
// wherever the last frame left them; a frame still showing the rifle turn arms the move without
// moving anything.
void RotateFinal::OnUpdate() {
  if (SeesRifleTurn()) return;
  engine::Transform* model = myPlayer.Get();
  const engine::Transform* marker = to.Get();
  if (!startRotation || model == nullptr || marker == nullptr) return;
  const float yaw = model->LocalEulerAngles().y;
  // Both bounds are exclusive, so a yaw of exactly 0 or 30 stops the turn and the move alike.
  if (!(yaw > 0 && yaw < 30)) return;
  const float fraction = Fraction();
  model->SetRotation(engine::Lerp(model->Rotation(), marker->Rotation(), fraction));
  model->SetPosition(engine::Lerp(model->Position(), marker->Position(), fraction));
}

bool RotateFinal::SeesRifleTurn() {
  const engine::Animator* animator = myAnimator.Get();
  if (animator == nullptr || animator->GetCurrentStateName(0) != kRifleTurnState) return false;
  startRotation = true;
  return true;
}

float RotateFinal::Fraction() const {
  // At speed 0.1, 4 seconds give 0.4, and 10 seconds or more give 1, the marker itself.
  return std::clamp(static_cast<float>(GetTime().GameTime()) * speed, 0.0f, 1.0f);
}

}  // namespace game
