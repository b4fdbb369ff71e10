// Measurements of built meshes that the render tests share.
#pragma once

#include <cmath>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/render/MeshData.h"

namespace rendertest {

// The volume enclosed by the triangles, positive when every one is wound to face outwards.
inline float SignedVolume(const engine::MeshData& mesh) {
  double volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const engine::Vector3 a = mesh.vertices[mesh.indices[i]].position;
    const engine::Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const engine::Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += engine::Dot(a, engine::Cross(b, c));
  }
  return static_cast<float>(volume / 6.0);
}

// The edge cross product of triangle t (its index in the triangle list).
inline engine::Vector3 FaceCross(const engine::MeshData& mesh, std::size_t t) {
  const engine::Vector3 a = mesh.vertices[mesh.indices[t * 3]].position;
  const engine::Vector3 b = mesh.vertices[mesh.indices[t * 3 + 1]].position;
  const engine::Vector3 c = mesh.vertices[mesh.indices[t * 3 + 2]].position;
  return engine::Cross(b - a, c - a);
}

// The bounds of the vertices that pass the test.
inline engine::Bounds BoundsOf(const engine::MeshData& mesh,
                               const std::function<bool(const engine::Vertex&)>& keep) {
  engine::Bounds bounds;
  for (const engine::Vertex& vertex : mesh.vertices) {
    if (keep(vertex)) bounds.Add(vertex.position);
  }
  return bounds;
}

// The mean position of the vertices that pass the test (zero when none does).
inline engine::Vector3 CentroidOf(const engine::MeshData& mesh,
                                  const std::function<bool(const engine::Vertex&)>& keep) {
  engine::Vector3 sum;
  int count = 0;
  for (const engine::Vertex& vertex : mesh.vertices) {
    if (!keep(vertex)) continue;
    sum += vertex.position;
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : sum;
}

}  // namespace rendertest
