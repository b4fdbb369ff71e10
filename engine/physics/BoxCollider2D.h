// A box-shaped 2D trigger or body in the canvas plane (world x and y; z is ignored). 2D colliders
// meet only other 2D colliders.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/OrientedRect.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vector2 offset;                 // centre in the object's local x and y
  Vector2 size = Vector2::One();  // in the object's local x and y
  bool isTrigger = false;

  // The rectangle as it stands in the plane now.
  OrientedRect WorldRect() const { return OrientedRect::Of(GetTransform(), offset, size); }
  // Whether the point of the plane lies inside the rectangle or on its edge.
  bool ContainsPoint(const Vector2& point) const { return WorldRect().Contains(point); }

 protected:
  // The world's trigger pass starts with its first collider.
  void OnCreate() override;
};

}  // namespace engine
