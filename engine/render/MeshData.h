// A mesh on the CPU side: vertices with per-part colours, triangle indices and bounds. Built by
// MeshBuilder without a GPU, uploaded by the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"

namespace engine {

// One vertex as the shaders read it: 13 floats, no padding.
struct Vertex {
  Vector3 position;
  Vector3 normal;
  Color color = Color::White();  // the part's own colour; alpha unused
  float tint = 1;                // 1: the part takes the renderer's colour; 0: it keeps its own
  float glow = 0;                // how much the part shines by itself (links, visor, rings)
};

// An axis-aligned box; an empty box has min above max.
struct Bounds {
  Vector3 min{1, 1, 1};
  Vector3 max{-1, -1, -1};

  bool IsEmpty() const { return min.x > max.x; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return IsEmpty() ? Vector3::Zero() : max - min; }
  // Grows the box to hold the point.
  void Add(Vector3 point);
  // Grows the box to hold the other box.
  void Add(const Bounds& other);
  // The box around this one after the transform (its eight corners transformed).
  Bounds Transformed(const Matrix4& transform) const;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  Bounds bounds;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Recomputes the bounds from the vertices.
  void ComputeBounds();
};

}  // namespace engine
