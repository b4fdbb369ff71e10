// A box-shaped collision volume on an object.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {

Vector3 BoxCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

Vector3 BoxCollider::WorldSize() const {
  const Vector3 scaled = Scale(size, GetTransform().LossyScale());
  // A mirrored axis has negative scale: size 2 under scale -3 gives -6, reported as length 6.
  return {std::abs(scaled.x), std::abs(scaled.y), std::abs(scaled.z)};
}

// The call is made for its effect alone; the returned module is not kept.
void BoxCollider::OnCreate() { GetWorld().Module<TriggerSystem>(); }

}  // namespace engine
