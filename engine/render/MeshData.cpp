// Mesh bounds.
#include "engine/render/MeshData.h"

#include <algorithm>

namespace engine {

// Boxes grow from an inverted empty state and are re-fitted after a transform. The first point
// must replace both corners, because the starting min of 1 and max of -1 would otherwise stay in
// the result.
void Bounds::Add(Vector3 point) {
  if (IsEmpty()) {
    min = max = point;
    return;
  }
  min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
  max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

void Bounds::Add(const Bounds& other) {
  if (other.IsEmpty()) return;
  Add(other.min);
  Add(other.max);
}

Bounds Bounds::Transformed(const Matrix4& transform) const {
  Bounds result;
  if (IsEmpty()) return result;
  // Each bit of corner picks one axis: 5 is binary 101, so max.x, min.y, max.z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point{(corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                        (corner & 4) != 0 ? max.z : min.z};
    result.Add(transform.MultiplyPoint(point));
  }
  return result;
}

void MeshData::ComputeBounds() {
  bounds = Bounds{};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
}

}  // namespace engine
