// The ghost's walk.
#include "game/enemies/Ghost.h"

#include "engine/core/Transform.h"

namespace game {

// Steps the ghost along its own right axis and turns it at x = 6 and x = -6. The sign is set
// outright, not flipped, so a ghost still past a limit does not reverse again on the next frame.
void Ghost::OnUpdate() {
  engine::Transform& transform = GetTransform();
  const float x = transform.Position().x;
  if (x >= kTurnX) moveDir = -1;
  if (x <= -kTurnX) moveDir = 1;
  transform.Translate(transform.Right() * (static_cast<float>(moveDir) * kStep));
}

}  // namespace game
