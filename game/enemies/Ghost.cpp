// The ghost's walk.
#include "game/enemies/Ghost.h"

#include "engine/core/Transform.h"

namespace game {

void Ghost::OnUpdate() {
  // Its x within its parent: a level centres the walk under its board by placing the parent.
  engine::Transform& transform = GetTransform();
  const float x = transform.LocalPosition().x;
  if (x >= kTurnX) moveDir = -1;
  if (x <= -kTurnX) moveDir = 1;
  transform.Translate(transform.Right() * (static_cast<float>(moveDir) * kStep));
}

}  // namespace game
