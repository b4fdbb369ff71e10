// Builds meshes from primitives (box, cylinder, disc, sphere, capsule, plane and a few more)
// placed, scaled and coloured part by part, on the CPU, with no GPU needed.
//
// Shapes are centred on the origin of their placement, except the flat ones (plane, disc,
// annulus), which lie in the y = 0 plane facing up. Angles around the vertical axis are bearings:
// 0 is +z (the way a piece faces) and 90 is +x (its right-hand side). Every triangle is wound so
// that the cross product of its edges points out of the surface, whatever the placement.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshBuilder {
 public:
  static constexpr int kRoundSegments = 32;
  static constexpr int kSphereRings = 16;

  // Where the following shapes go, relative to the model's origin.
  void SetPlacement(Vector3 position, Quaternion rotation = Quaternion::Identity(),
                    Vector3 scale = Vector3::One());
  // The same as a matrix.
  void SetTransform(const Matrix4& transform);
  // The following shapes take the colour the renderer gives the whole model.
  void UseRendererColor();
  // The following shapes keep this colour whatever the renderer's colour is.
  void UseOwnColor(Color color);
  // How much the following shapes shine by themselves, 0 to 1.
  void SetGlow(float glow);

  void AddBox(Vector3 size);
  void AddPlane(float width, float depth);
  void AddDisc(float radius, int segments = kRoundSegments);
  // A flat ring between the two radii, facing up.
  void AddAnnulus(float innerRadius, float outerRadius, int segments = kRoundSegments);
  // Upright along y, with both caps.
  void AddCylinder(float radius, float height, int segments = kRoundSegments);
  // Upright along y, apex up.
  void AddCone(float radius, float height, int segments = kRoundSegments);
  void AddSphere(float radius, int segments = kRoundSegments, int rings = kSphereRings);
  // Upright along y; height is the whole length, hemispheres included.
  void AddCapsule(float radius, float height, int segments = kRoundSegments, int rings = kSphereRings);
  // A ring lying in the xz plane: the tube's centre line runs at majorRadius.
  void AddTorus(float majorRadius, float tubeRadius, int segments = kRoundSegments, int sides = 12);
  // A low disc whose top edge is chamfered by `bevel`, as a board node is.
  void AddBevelDisc(float radius, float height, float bevel, int segments = kRoundSegments);
  // A convex outline in the xz plane (x, z pairs, in order around it) extruded `height` along y.
  void AddPrism(const std::vector<Vector2>& outline, float height);
  // A flat triangle prism pointing along +z: `width` across its back edge, `length` to its tip.
  void AddWedge(float width, float length, float height);
  // A curved band between two radii around the vertical axis, from one bearing to another.
  void AddBand(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
               int segments = kRoundSegments);

  // Bounds are computed; the builder starts empty again.
  MeshData Build();

 private:
  std::uint32_t AddVertex(Vector3 position, Vector3 normal);
  // Skips degenerate triangles and winds the rest to face along their vertex normals.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat convex polygon (points in order around it); its normal is taken on the side of `outward`.
  void AddFacet(const std::vector<Vector3>& points, Vector3 outward);
  // Rows of vertices of equal length, joined by quads between neighbouring rows.
  void JoinRows(std::uint32_t firstRow, int rowCount, int rowLength);
  // A flat disc of the radius at height y, facing up (normalY 1) or down (-1).
  void AddCap(float radius, float y, float normalY, int segments);
  // A row of segments + 1 vertices around the vertical axis, from bearing 0 to 360.
  void AddCircleRow(float radius, float y, int segments, Vector3 (*normalAt)(Vector3 bearing, float slope),
                    float slope);

  MeshData m_mesh;
  Matrix4 m_transform = Matrix4::Identity();
  Matrix4 m_normalTransform = Matrix4::Identity();
  Color m_color = Color::White();
  float m_tint = 1;
  float m_glow = 0;
};

}  // namespace engine
