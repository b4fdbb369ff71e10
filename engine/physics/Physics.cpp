// The world's physics queries.
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {
namespace {

// Each query walks the world's colliders of one kind, drops those that fail the shared filter on
// activity, trigger flag and layer, and runs the geometry test on the rest. Filtering first means
// no shape is asked for when the collider cannot count. Raycast keeps a single best hit, while the
// point queries collect their matches in the order the world lists them.
template <class Collider>
bool IsQueried(const Collider& collider, LayerMask layers, TriggerQuery triggers) {
  if (!collider.IsActiveAndEnabled()) return false;
  if (collider.isTrigger && triggers == TriggerQuery::Ignore) return false;
  return layers.Contains(collider.GetObject().Layer());
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const World& world, const Vector3& origin,
                                           const Vector3& direction, float maxDistance, LayerMask layers,
                                           TriggerQuery triggers) {
  const Vector3 unit = direction.Normalized();
  // Unit length makes the entry a world distance, so directions (0, 0, 5) and (0, 0, 1) give the
  // same hit. The negated comparison also turns away a NaN maxDistance, which `maxDistance < 0`
  // would let through.
  if (unit.SqrLength() == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (BoxCollider* collider : world.FindComponents<BoxCollider>()) {
    if (!IsQueried(*collider, layers, triggers)) continue;
    const std::optional<float> entry = collider->WorldBox().RayEntry(origin, unit, maxDistance);
    // Because of >=, a tie keeps the earlier collider: entries 5, 3, 3 leave the second as
    // nearest.
    if (!entry || (nearest && *entry >= nearest->distance)) continue;
    nearest = RaycastHit{&collider->GetObject(), collider, origin + unit * *entry, *entry};
  }
  return nearest;
}

std::vector<BoxCollider*> Physics::OverlapPoint(const World& world, const Vector3& point, LayerMask layers,
                                                TriggerQuery triggers) {
  std::vector<BoxCollider*> found;
  for (BoxCollider* collider : world.FindComponents<BoxCollider>()) {
    if (IsQueried(*collider, layers, triggers) && collider->ContainsPoint(point)) found.push_back(collider);
  }
  return found;
}

std::vector<BoxCollider2D*> Physics::OverlapPoint2D(const World& world, const Vector2& point,
                                                    LayerMask layers, TriggerQuery triggers) {
  std::vector<BoxCollider2D*> found;
  for (BoxCollider2D* collider : world.FindComponents<BoxCollider2D>()) {
    if (IsQueried(*collider, layers, triggers) && collider->ContainsPoint(point)) found.push_back(collider);
  }
  return found;
}

}  // namespace engine
