// The world's physics queries: the ray test against box colliders on a set of layers, and the
// colliders found at a point. Queries see active objects with enabled colliders only, in scene
// order; the pointers they return are valid until the end of the frame (hold a Ref beyond it).
#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class World;
class Object;
class BoxCollider;
class BoxCollider2D;

// The first collider a ray met.
struct RaycastHit {
  Object* object = nullptr;
  BoxCollider* collider = nullptr;
  Vector3 point;       // where the ray enters the box
  float distance = 0;  // from the ray's origin to the point
};

// Whether a query sees trigger colliders; rays pass through them unless asked.
enum class TriggerQuery { Ignore, Collide };

class Physics {
 public:
  // The nearest box entered by the ray within maxDistance among colliders whose object's layer is
  // in the mask; of boxes entered at the same distance, the first in scene order. A ray does not
  // hit a box it starts inside, and a zero direction hits nothing.
  static std::optional<RaycastHit> Raycast(const World& world, const Vector3& origin,
                                           const Vector3& direction, float maxDistance = kInfinity,
                                           LayerMask layers = LayerMask::All(),
                                           TriggerQuery triggers = TriggerQuery::Ignore);
  // Every box that holds the point, in scene order.
  static std::vector<BoxCollider*> OverlapPoint(const World& world, const Vector3& point,
                                                LayerMask layers = LayerMask::All(),
                                                TriggerQuery triggers = TriggerQuery::Collide);
  // Every 2D box that holds the point of the canvas plane, in scene order.
  static std::vector<BoxCollider2D*> OverlapPoint2D(const World& world, const Vector2& point,
                                                    LayerMask layers = LayerMask::All(),
                                                    TriggerQuery triggers = TriggerQuery::Collide);
};

}  // namespace engine
