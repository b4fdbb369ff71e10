// A box collider's volume in world space and the exact tests on it.
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Relative size below which a volume or a separating axis counts as zero.
constexpr float kFlatness = 1e-6f;
// Slack on the box-space faces, so a point on the surface counts as inside despite rounding.
constexpr float kSurfaceSlack = 1e-5f;

struct BoxSpace {
  Vector3 rows[3];  // box-space coordinate i of a world offset d is Dot(rows[i], d)
};

// The inverse of the matrix whose columns are the half axes, by cross products.
BoxSpace InverseOf(const OrientedBox& box) {
  const Vector3& a = box.halfAxes[0];
  const Vector3& b = box.halfAxes[1];
  const Vector3& c = box.halfAxes[2];
  const float det = Dot(a, Cross(b, c));
  return {{Cross(b, c) / det, Cross(c, a) / det, Cross(a, b) / det}};
}

Vector3 Apply(const BoxSpace& space, const Vector3& d) {
  return {Dot(space.rows[0], d), Dot(space.rows[1], d), Dot(space.rows[2], d)};
}

float Get(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Half the length of the box's shadow on the axis (scaled by the axis length).
float ProjectedRadius(const OrientedBox& box, const Vector3& axis) {
  return std::abs(Dot(box.halfAxes[0], axis)) + std::abs(Dot(box.halfAxes[1], axis)) +
         std::abs(Dot(box.halfAxes[2], axis));
}

bool SeparatesOn(const OrientedBox& a, const OrientedBox& b, const Vector3& axis, float scale) {
  // Near-parallel edges give a near-zero cross product that says nothing.
  if (axis.SqrLength() <= kFlatness * kFlatness * scale) return false;
  const float distance = std::abs(Dot(b.center - a.center, axis));
  return distance > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

// Whether the ray from origin (relative to the box centre) meets the box of the given half
// extents within maxDistance; the slab method on three independent axes.
bool RayMeetsSlabs(const Vector3& origin, const Vector3& direction, const Vector3& extents,
                   float maxDistance) {
  float entry = 0.0f;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = Get(origin, axis);
    const float d = Get(direction, axis);
    const float e = Get(extents, axis);
    if (d == 0.0f) {
      if (std::abs(o) > e) return false;
      continue;
    }
    float slabEntry = (-e - o) / d;
    float slabExit = (e - o) / d;
    if (slabEntry > slabExit) std::swap(slabEntry, slabExit);
    entry = std::max(entry, slabEntry);
    leave = std::min(leave, slabExit);
    if (entry > leave) return false;
  }
  return true;
}

// A local-to-parent (or local-to-world) map: a linear part by its columns, then a translation.
struct Affine {
  Vector3 columns[3];
  Vector3 origin;

  Vector3 Apply(const Vector3& v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
};

// The rotation's matrix written out from the quaternion, scaled per axis, then the position.
Affine LocalAffine(const Transform& transform) {
  const Quaternion q = transform.LocalRotation();
  const Vector3 s = transform.LocalScale();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Affine affine;
  affine.columns[0] = Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x;
  affine.columns[1] = Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y;
  affine.columns[2] = Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z;
  affine.origin = transform.LocalPosition();
  return affine;
}

// The child map followed by the parent map.
Affine Compose(const Affine& parent, const Affine& child) {
  Affine affine;
  for (int i = 0; i < 3; ++i) affine.columns[i] = parent.Apply(child.columns[i]);
  affine.origin = parent.Apply(child.origin) + parent.origin;
  return affine;
}

}  // namespace

OrientedBox OrientedBox::Of(const Transform& transform, const Vector3& localCenter,
                            const Vector3& localSize) {
  // One affine product per level of the hierarchy, rather than a walk up it for every corner.
  Affine toWorld = LocalAffine(transform);
  for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
    toWorld = Compose(LocalAffine(*parent), toWorld);
  }
  const Vector3 half = localSize * 0.5f;
  OrientedBox box;
  box.center = toWorld.Apply(localCenter) + toWorld.origin;
  box.halfAxes[0] = toWorld.columns[0] * half.x;
  box.halfAxes[1] = toWorld.columns[1] * half.y;
  box.halfAxes[2] = toWorld.columns[2] * half.z;
  return box;
}

bool OrientedBox::IsFlat() const {
  const float lengths = halfAxes[0].Length() * halfAxes[1].Length() * halfAxes[2].Length();
  if (lengths == 0.0f) return true;
  return std::abs(Dot(halfAxes[0], Cross(halfAxes[1], halfAxes[2]))) <= kFlatness * lengths;
}

Vector3 OrientedBox::ToBoxSpace(const Vector3& point) const {
  return Apply(InverseOf(*this), point - center);
}

std::optional<float> OrientedBox::RayEntry(const Vector3& origin, const Vector3& unitDirection,
                                           float maxDistance) const {
  // Most boxes of a level lie away from a short ray: their world-aligned bounds say so cheaply.
  if (!RayMeetsSlabs(origin - center, unitDirection, BoundsExtents(), maxDistance)) return std::nullopt;
  if (IsFlat()) return std::nullopt;
  // The map to box space is affine, so the ray parameter there is still the world distance.
  const BoxSpace space = InverseOf(*this);
  const Vector3 o = Apply(space, origin - center);
  const Vector3 d = Apply(space, unitDirection);
  float entry = -kInfinity;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float oi = Get(o, axis);
    const float di = Get(d, axis);
    if (di == 0.0f) {
      if (std::abs(oi) > 1.0f) return std::nullopt;  // parallel to this slab and outside it
      continue;
    }
    float slabEntry = (-1.0f - oi) / di;
    float slabExit = (1.0f - oi) / di;
    if (slabEntry > slabExit) std::swap(slabEntry, slabExit);
    entry = std::max(entry, slabEntry);
    leave = std::min(leave, slabExit);
    if (entry > leave) return std::nullopt;
  }
  if (entry < 0.0f || entry > maxDistance) return std::nullopt;
  return entry;
}

bool OrientedBox::Contains(const Vector3& point) const {
  if (IsFlat()) return false;
  const Vector3 p = ToBoxSpace(point);
  constexpr float kLimit = 1.0f + kSurfaceSlack;
  return std::abs(p.x) <= kLimit && std::abs(p.y) <= kLimit && std::abs(p.z) <= kLimit;
}

Vector3 OrientedBox::BoundsExtents() const {
  Vector3 extents;
  for (const Vector3& axis : halfAxes)
    extents += Vector3{std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)};
  return extents;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  // The world-aligned bounds settle most pairs of a level at a fraction of the full test.
  const Vector3 reach = BoundsExtents() + other.BoundsExtents();
  const Vector3 offset = other.center - center;
  if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y || std::abs(offset.z) > reach.z)
    return false;
  if (IsFlat() || other.IsFlat()) return false;
  // Separating axes of two parallelepipeds: the three face normals of each and the nine cross
  // products of an edge of one with an edge of the other.
  const Vector3* a = halfAxes;
  const Vector3* b = other.halfAxes;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    if (SeparatesOn(*this, other, Cross(a[j], a[k]), a[j].SqrLength() * a[k].SqrLength())) return false;
    if (SeparatesOn(*this, other, Cross(b[j], b[k]), b[j].SqrLength() * b[k].SqrLength())) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (SeparatesOn(*this, other, Cross(a[i], b[j]), a[i].SqrLength() * b[j].SqrLength())) return false;
    }
  }
  return true;
}

}  // namespace engine
