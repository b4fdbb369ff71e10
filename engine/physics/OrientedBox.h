// A box collider's volume in world space: a centre and three half-edge vectors. Rotation and scale
// turn the local box into it exactly; under a rotated, unevenly scaled parent it is skewed, and
// every test here stays exact for that shape too.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct OrientedBox {
  Vector3 center;
  Vector3 halfAxes[3];  // from the centre to the middle of the +x, +y and +z faces

  // The local box (centre and size in the transform's local space) placed in the world.
  static OrientedBox Of(const Transform& transform, const Vector3& localCenter, const Vector3& localSize);

  // A box of zero size or scale on some axis has no volume: nothing hits, enters or touches it.
  bool IsFlat() const;
  // The distance along a unit direction at which the ray enters the box, when that is within
  // maxDistance. A ray that starts inside the box does not hit it.
  std::optional<float> RayEntry(const Vector3& origin, const Vector3& unitDirection, float maxDistance) const;
  // Inside or on the surface.
  bool Contains(const Vector3& point) const;
  // The two volumes share a point (touching faces count).
  bool Overlaps(const OrientedBox& other) const;
  // Half the edges of the smallest world-aligned box around this one.
  Vector3 BoundsExtents() const;
  // The point's coordinates in box space, where the box spans -1..1 on each axis.
  Vector3 ToBoxSpace(const Vector3& point) const;
};

}  // namespace engine
