// The link bar between two nodes.
#include "game/board/Link.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

namespace game {

void Link::DrawLink(engine::Vector3 startPos, engine::Vector3 endPos) {
  engine::Transform& bar = GetTransform();
  bar.SetLocalScale({lineThickness, 1, 0});
  const engine::Vector3 d = endPos - startPos;
  // The bar's pivot is at its start and it extends along its local forward axis.
  const engine::Vector3 finalScale{lineThickness, 1, d.Length() - 2 * borderWidth};
  bar.SetRotation(engine::Quaternion::LookRotation(d));
  bar.SetPosition(startPos + bar.Forward() * borderWidth);
  engine::ScaleTo(GetObject(), finalScale, scaleTime, {.delay = delay, .ease = easeType});
}

}  // namespace game
