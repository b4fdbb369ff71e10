// The decorative spinner's endless turn.
#include "game/enemies/Spinner.h"

#include <cmath>

#include "engine/tween/Tween.h"

namespace game {

void Spinner::OnFirstEnable() {
  // A speed of 0 would make a loop of endless length: the object simply stands.
  if (rotateSpeed == 0) return;
  const float degrees = std::copysign(kTurnsPerLoop * 360.0f, rotateSpeed);
  engine::RotateBy(GetObject(), {0, degrees, 0}, engine::TweenSpeed{std::fabs(rotateSpeed)},
                   {.ease = engine::EaseType::Linear, .loop = engine::LoopType::Loop});
}

}  // namespace game
