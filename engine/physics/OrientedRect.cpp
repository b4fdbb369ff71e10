// A 2D box collider's area in the canvas plane and the exact tests on it.
#include "engine/physics/OrientedRect.h"

#include <cmath>

#include "engine/physics/OrientedBox.h"

namespace engine {
namespace {

constexpr float kRectFlatness = 1e-6f;
constexpr float kEdgeSlack = 1e-5f;

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
Vector2 InPlane(const Vector3& v) { return {v.x, v.y}; }

float ProjectedRadius(const OrientedRect& rect, const Vector2& axis) {
  return std::abs(Dot(rect.halfAxes[0], axis)) + std::abs(Dot(rect.halfAxes[1], axis));
}

bool SeparatesOn(const OrientedRect& a, const OrientedRect& b, const Vector2& axis) {
  const float distance = std::abs(Dot(b.center - a.center, axis));
  return distance > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

}  // namespace

OrientedRect OrientedRect::Of(const Transform& transform, const Vector2& localOffset,
                              const Vector2& localSize) {
  // The rectangle is the box of no depth, seen along z.
  const OrientedBox box =
      OrientedBox::Of(transform, {localOffset.x, localOffset.y, 0}, {localSize.x, localSize.y, 0});
  OrientedRect rect;
  rect.center = InPlane(box.center);
  rect.halfAxes[0] = InPlane(box.halfAxes[0]);
  rect.halfAxes[1] = InPlane(box.halfAxes[1]);
  return rect;
}

bool OrientedRect::IsFlat() const {
  const float lengths = halfAxes[0].Length() * halfAxes[1].Length();
  if (lengths == 0.0f) return true;
  return std::abs(Cross(halfAxes[0], halfAxes[1])) <= kRectFlatness * lengths;
}

bool OrientedRect::Contains(const Vector2& point) const {
  if (IsFlat()) return false;
  const Vector2 d = point - center;
  const float det = Cross(halfAxes[0], halfAxes[1]);
  // Cramer's rule for d = u * halfAxes[0] + v * halfAxes[1].
  const float u = Cross(d, halfAxes[1]) / det;
  const float v = Cross(halfAxes[0], d) / det;
  constexpr float kLimit = 1.0f + kEdgeSlack;
  return std::abs(u) <= kLimit && std::abs(v) <= kLimit;
}

Vector2 OrientedRect::BoundsExtents() const {
  return {std::abs(halfAxes[0].x) + std::abs(halfAxes[1].x),
          std::abs(halfAxes[0].y) + std::abs(halfAxes[1].y)};
}

bool OrientedRect::Overlaps(const OrientedRect& other) const {
  // The axis-aligned bounds settle most pairs at a fraction of the full test.
  const Vector2 reach = BoundsExtents() + other.BoundsExtents();
  const Vector2 offset = other.center - center;
  if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y) return false;
  if (IsFlat() || other.IsFlat()) return false;
  // Separating axes of two parallelograms: the normals of their edges.
  for (const Vector2& edge : {halfAxes[0], halfAxes[1], other.halfAxes[0], other.halfAxes[1]}) {
    if (SeparatesOn(*this, other, Perpendicular(edge))) return false;
  }
  return true;
}

}  // namespace engine
