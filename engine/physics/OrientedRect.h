// A 2D box collider's area in the canvas plane (world x and y; z is ignored): a centre and two
// half-edge vectors, exact under rotation about z and any scale.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Transform;

struct OrientedRect {
  Vector2 center;
  Vector2 halfAxes[2];  // from the centre to the middle of the +x and +y edges

  // The local rectangle (offset and size in the transform's local x and y) placed in the plane.
  static OrientedRect Of(const Transform& transform, const Vector2& localOffset, const Vector2& localSize);

  // A rectangle of zero size or scale on some axis has no area: nothing enters or touches it.
  bool IsFlat() const;
  // Inside or on the edge.
  bool Contains(const Vector2& point) const;
  // The two areas share a point (touching edges count).
  bool Overlaps(const OrientedRect& other) const;
  // Half the edges of the smallest axis-aligned rectangle around this one.
  Vector2 BoundsExtents() const;
};

}  // namespace engine
