// Primitive shapes tessellated into triangles, placed and coloured part by part.
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// The unit direction of a bearing: 0 is +z, 90 is +x.
Vector3 Bearing(float degrees) {
  // Sine goes to x and cosine to z, so a bearing of 90 gives (1, 0, 0) up to rounding. There is no
  // y part, so callers add height separately.
  const float radians = degrees * kDeg2Rad;
  return {std::sin(radians), 0, std::cos(radians)};
}

// These functions share one signature so that a row of vertices can take its normals through a
// plain function pointer. Only SlopedNormal reads the slope.
Vector3 RadialNormal(Vector3 bearing, float) { return bearing; }
Vector3 UpNormal(Vector3, float) { return Vector3::Up(); }
Vector3 DownNormal(Vector3, float) { return Vector3::Down(); }
Vector3 InwardNormal(Vector3 bearing, float) { return -bearing; }
// A surface sloping up towards the axis: rises `slope` per unit of radius.
Vector3 SlopedNormal(Vector3 bearing, float slope) { return (bearing + Vector3::Up() * slope).Normalized(); }

}  // namespace

void MeshBuilder::SetPlacement(Vector3 position, Quaternion rotation, Vector3 scale) {
  SetTransform(Matrix4::TRS(position, rotation, scale));
}

void MeshBuilder::SetTransform(const Matrix4& transform) {
  m_transform = transform;
  // Normals need the inverse transpose to stay perpendicular under uneven scale: a scale of (2, 1,
  // 1) turns the normal (1, 1, 0) into (0.5, 1, 0) before normalizing. Both matrices must change
  // together, and the transform must be invertible, so no axis may have zero scale.
  m_normalTransform = transform.Inverse().Transposed();
}

void MeshBuilder::UseRendererColor() {
  m_color = Color::White();
  // At tint 1 the scene shader's mix takes the instance colour entirely, so the white stored here
  // does not show.
  m_tint = 1;
}

void MeshBuilder::UseOwnColor(Color color) {
  m_color = color;
  // At tint 0 the mix keeps the vertex colour. The shader still takes alpha from the instance, so
  // this colour's alpha has no effect there.
  m_tint = 0;
}

void MeshBuilder::SetGlow(float glow) { m_glow = Clamp01(glow); }

// Bakes in the placement, colour, tint and glow in force at this moment, so later setter calls
// leave earlier vertices alone. The returned index counts from the start of the whole mesh, not of
// the current shape.
std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal) {
  Vertex vertex;
  vertex.position = m_transform.MultiplyPoint(position);
  vertex.normal = m_normalTransform.MultiplyVector(normal).Normalized();
  vertex.color = m_color;
  vertex.tint = m_tint;
  vertex.glow = m_glow;
  m_mesh.vertices.push_back(vertex);
  return static_cast<std::uint32_t>(m_mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float kDegenerateArea = 1e-14f;
  const Vertex& va = m_mesh.vertices[a];
  const Vertex& vb = m_mesh.vertices[b];
  const Vertex& vc = m_mesh.vertices[c];
  // The cross product is twice the triangle's area, and its squared length is compared after
  // placement. A right triangle with legs of 0.0003 gives about 8.1e-15 and is dropped, so shapes
  // scaled very small can lose real triangles.
  const Vector3 cross = Cross(vb.position - va.position, vc.position - va.position);
  if (cross.SqrLength() < kDegenerateArea) return;  // the collapsed quads at a sphere's poles
  // Callers may pass corners in either order, because the vertex normals decide the winding. This
  // also covers mirroring placements, which reverse the corner order while the normals still point
  // outwards.
  if (Dot(cross, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
}

void MeshBuilder::AddFacet(const std::vector<Vector3>& points, Vector3 outward) {
  // The first three points alone set the plane, so there must be at least three and those must not
  // lie on one line. The normal is found before placement; AddVertex then transforms it with the
  // points.
  Vector3 normal = Cross(points[1] - points[0], points[2] - points[0]).Normalized();
  if (Dot(normal, outward) < 0) normal = -normal;
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  for (const Vector3& point : points) AddVertex(point, normal);
  // A fan from the first point, which fills the outline correctly only when it is convex. Four
  // points give the triangles 0 1 2 and 0 2 3.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) AddTriangle(first, first + i, first + i + 1);
}

void MeshBuilder::JoinRows(std::uint32_t firstRow, int rowCount, int rowLength) {
  const auto length = static_cast<std::uint32_t>(rowLength);
  for (std::uint32_t row = 0; row + 1 < static_cast<std::uint32_t>(rowCount); ++row) {
    for (std::uint32_t i = 0; i + 1 < length; ++i) {
      // The rows must lie one after another in the vertex list. With firstRow 10 and length 5, row
      // 1 and i 2 give a = 17 and c = 22, so the quad becomes 17 18 23 and 17 23 22.
      const std::uint32_t a = firstRow + row * length + i;
      const std::uint32_t c = a + length;
      AddTriangle(a, a + 1, c + 1);
      AddTriangle(a, c + 1, c);
    }
  }
}

void MeshBuilder::AddCircleRow(float radius, float y, int segments, Vector3 (*normalAt)(Vector3, float),
                               float slope) {
  // The last vertex repeats the first one's position, because JoinRows does not wrap round and
  // would otherwise leave a gap at the seam.
  for (int i = 0; i <= segments; ++i) {
    const Vector3 bearing = Bearing(360.0f * static_cast<float>(i) / static_cast<float>(segments));
    AddVertex(bearing * radius + Vector3{0, y, 0}, normalAt(bearing, slope));
  }
}

void MeshBuilder::AddCap(float radius, float y, float normalY, int segments) {
  // The cap has its own centre and rim vertices, since sharing a wall's rim would give it the
  // wall's sideways normals.
  const auto centre = AddVertex({0, y, 0}, {0, normalY, 0});
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  AddCircleRow(radius, y, segments, normalY > 0 ? UpNormal : DownNormal, 0);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    AddTriangle(centre, first + i, first + i + 1);
  }
}

// Each face brings its own four vertices, 24 in all, so every corner carries three separate
// normals and the edges look sharp.
void MeshBuilder::AddBox(Vector3 size) {
  const Vector3 h = size * 0.5f;
  AddFacet({{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}}, Vector3::Up());
  AddFacet({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}}, Vector3::Down());
  AddFacet({{h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}}, Vector3::Right());
  AddFacet({{-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}}, Vector3::Left());
  AddFacet({{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}, Vector3::Forward());
  AddFacet({{-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}}, Vector3::Back());
}

void MeshBuilder::AddPlane(float width, float depth) {
  const float x = width * 0.5f;
  const float z = depth * 0.5f;
  AddFacet({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, Vector3::Up());
}

// Fewer than three segments enclose no area, and zero would divide by zero in AddCircleRow.
void MeshBuilder::AddDisc(float radius, int segments) { AddCap(radius, 0, 1, std::max(segments, 3)); }

void MeshBuilder::AddAnnulus(float innerRadius, float outerRadius, int segments) {
  segments = std::max(segments, 3);
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  // An inner radius of 0 also works: one triangle of each quad collapses at the centre and
  // AddTriangle skips it.
  AddCircleRow(innerRadius, 0, segments, UpNormal, 0);
  AddCircleRow(outerRadius, 0, segments, UpNormal, 0);
  JoinRows(first, 2, segments + 1);
}

void MeshBuilder::AddCylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float half = height * 0.5f;
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  AddCircleRow(radius, -half, segments, RadialNormal, 0);
  AddCircleRow(radius, half, segments, RadialNormal, 0);
  JoinRows(first, 2, segments + 1);
  AddCap(radius, half, 1, segments);
  AddCap(radius, -half, -1, segments);
}

void MeshBuilder::AddCone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float half = height * 0.5f;
  // For radius 1 and height 2 the slope is 0.5: the normal (1, 0.5) is perpendicular to the side's
  // edge (1, -2). The height must not be zero.
  const float slope = radius / height;  // the side's normal tilts up by radius over height
  for (int i = 0; i < segments; ++i) {
    const float from = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
    const float to = 360.0f * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 a = Bearing(from);
    const Vector3 b = Bearing(to);
    // Each segment gets its own apex vertex with the normal of its middle bearing, as one shared
    // apex could hold only one normal. With 32 segments the first apex normal is at 5.625 degrees.
    const auto apex = AddVertex({0, half, 0}, SlopedNormal(Bearing((from + to) * 0.5f), slope));
    const auto first = AddVertex(a * radius + Vector3{0, -half, 0}, SlopedNormal(a, slope));
    const auto second = AddVertex(b * radius + Vector3{0, -half, 0}, SlopedNormal(b, slope));
    AddTriangle(apex, first, second);
  }
  AddCap(radius, -half, -1, segments);
}

void MeshBuilder::AddSphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  // With a single ring both rows would sit at the poles and nothing would be left to draw.
  rings = std::max(rings, 2);
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  for (int row = 0; row <= rings; ++row) {
    // Runs from 0 at the top pole to pi at the bottom one, so each pole is a full row of vertices
    // at one point.
    const float polar = kPi * static_cast<float>(row) / static_cast<float>(rings);
    for (int i = 0; i <= segments; ++i) {
      const Vector3 bearing = Bearing(360.0f * static_cast<float>(i) / static_cast<float>(segments));
      const Vector3 normal = bearing * std::sin(polar) + Vector3::Up() * std::cos(polar);
      AddVertex(normal * radius, normal);
    }
  }
  JoinRows(first, rings + 1, segments + 1);
}

void MeshBuilder::AddCapsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  // Half the rings, rounded up, go to each hemisphere: 16 gives 8 and 5 gives 3.
  const int halfRings = std::max((rings + 1) / 2, 1);
  // The distance from the middle to each hemisphere's centre: height 3 and radius 0.5 give 1. When
  // the height is under twice the radius this is 0, and the shape is a full sphere, longer than
  // the height asked for.
  const float offset = std::max(height * 0.5f - radius, 0.0f);
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  // Two hemispheres; the equator row appears once for each, so the rows between them form the
  // straight middle.
  for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
    const float centreY = hemisphere == 0 ? offset : -offset;
    for (int row = 0; row <= halfRings; ++row) {
      // The upper hemisphere covers 0 to pi/2 and the lower one pi/2 to pi. With no straight
      // middle the two equator rows coincide, and AddTriangle drops the quads between them.
      const float polar =
          kPi * 0.5f * static_cast<float>(row + hemisphere * halfRings) / static_cast<float>(halfRings);
      for (int i = 0; i <= segments; ++i) {
        const Vector3 bearing = Bearing(360.0f * static_cast<float>(i) / static_cast<float>(segments));
        const Vector3 normal = bearing * std::sin(polar) + Vector3::Up() * std::cos(polar);
        AddVertex(normal * radius + Vector3{0, centreY, 0}, normal);
      }
    }
  }
  JoinRows(first, 2 * (halfRings + 1), segments + 1);
}

void MeshBuilder::AddTorus(float majorRadius, float tubeRadius, int segments, int sides) {
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const Vector3 bearing = Bearing(360.0f * static_cast<float>(i) / static_cast<float>(segments));
    for (int j = 0; j <= sides; ++j) {
      // Starts at the tube's outermost line, with pi/2 at its top. Both loops repeat their first
      // position at the end, closing the ring and the tube.
      const float around = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
      const Vector3 normal = bearing * std::cos(around) + Vector3::Up() * std::sin(around);
      AddVertex(bearing * majorRadius + normal * tubeRadius, normal);
    }
  }
  JoinRows(first, segments + 1, sides + 1);
}

void MeshBuilder::AddBevelDisc(float radius, float height, float bevel, int segments) {
  segments = std::max(segments, 3);
  // Keeps the top ring's radius from going negative and the shoulder from dropping below the
  // bottom face.
  bevel = Clamp(bevel, 0.0f, std::min(radius, height));
  const float top = height * 0.5f;
  const float shoulder = top - bevel;
  AddCap(radius - bevel, top, 1, segments);
  auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  // The bevel goes in as far as it goes down, so its normal has slope 1, which is 45 degrees.
  AddCircleRow(radius - bevel, top, segments, SlopedNormal, 1);
  AddCircleRow(radius, shoulder, segments, SlopedNormal, 1);
  JoinRows(first, 2, segments + 1);
  // The wall starts a new pair of rows, repeating the shoulder, so that the bevel and the wall
  // keep separate normals.
  first = static_cast<std::uint32_t>(m_mesh.vertices.size());
  AddCircleRow(radius, shoulder, segments, RadialNormal, 0);
  AddCircleRow(radius, -top, segments, RadialNormal, 0);
  JoinRows(first, 2, segments + 1);
  AddCap(radius, -top, -1, segments);
}

void MeshBuilder::AddPrism(const std::vector<Vector2>& outline, float height) {
  if (outline.size() < 3) return;
  const float half = height * 0.5f;
  Vector2 centroid;
  for (const Vector2& point : outline) centroid += point;
  // The average of the corners lies inside a convex outline, which lets the sides below tell out
  // from in.
  centroid = centroid / static_cast<float>(outline.size());
  std::vector<Vector3> top;
  std::vector<Vector3> bottom;
  for (const Vector2& point : outline) {
    top.push_back({point.x, half, point.y});
    bottom.push_back({point.x, -half, point.y});
  }
  AddFacet(top, Vector3::Up());
  AddFacet(bottom, Vector3::Down());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = outline[(i + 1) % outline.size()];
    // From the centroid to the edge's middle; AddFacet uses only its side, so it need not be
    // perpendicular. For a square with corners at 1 and -1, the edge from (1, -1) to (1, 1) gives
    // (1, 0).
    const Vector2 out = (a + b) * 0.5f - centroid;
    AddFacet({{a.x, -half, a.y}, {b.x, -half, b.y}, {b.x, half, b.y}, {a.x, half, a.y}}, {out.x, 0, out.y});
  }
}

void MeshBuilder::AddWedge(float width, float length, float height) {
  // Width 2 and length 4 give corners (-1, -2), (0, 2) and (1, -2), so the origin is midway
  // between back edge and tip.
  AddPrism({{-width * 0.5f, -length * 0.5f}, {0, length * 0.5f}, {width * 0.5f, -length * 0.5f}}, height);
}

void MeshBuilder::AddBand(float innerRadius, float outerRadius, float height, float fromDegrees,
                          float toDegrees, int segments) {
  // The ends below assume that the band runs towards rising bearings.
  if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
  // Takes the arc's share of a full circle's segments, rounded up: 100 degrees of 32 is 8.9, so 9
  // steps. At least one step avoids dividing by zero when both bearings are equal.
  const int steps = std::max(
      1, static_cast<int>(std::ceil(static_cast<float>(segments) * (toDegrees - fromDegrees) / 360.0f)));
  const float half = height * 0.5f;
  const auto row = [&](float radius, float y, Vector3 (*normalAt)(Vector3, float)) {
    for (int i = 0; i <= steps; ++i) {
      const Vector3 bearing = Bearing(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                                        static_cast<float>(steps));
      AddVertex(bearing * radius + Vector3{0, y, 0}, normalAt(bearing, 0));
    }
  };
  const auto surface = [&](float radiusA, float yA, float radiusB, float yB,
                           Vector3 (*normalAt)(Vector3, float)) {
    // Every surface adds its own two rows, which keeps the edges between walls, top and bottom
    // sharp.
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    row(radiusA, yA, normalAt);
    row(radiusB, yB, normalAt);
    JoinRows(first, 2, steps + 1);
  };
  surface(outerRadius, -half, outerRadius, half, RadialNormal);
  surface(innerRadius, -half, innerRadius, half, InwardNormal);
  surface(innerRadius, half, outerRadius, half, UpNormal);
  surface(innerRadius, -half, outerRadius, -half, DownNormal);
  const auto end = [&](float degrees, float side) {
    const Vector3 bearing = Bearing(degrees);
    // A band starting at bearing 0 runs towards +x, so side -1 turns Bearing(90) into -x, away
    // from the band.
    const Vector3 along = Bearing(degrees + 90.0f) * side;  // the way out of the band at this end
    AddFacet({bearing * innerRadius + Vector3{0, -half, 0}, bearing * outerRadius + Vector3{0, -half, 0},
              bearing * outerRadius + Vector3{0, half, 0}, bearing * innerRadius + Vector3{0, half, 0}},
             along);
  };
  end(fromDegrees, -1);
  end(toDegrees, 1);
}

MeshData MeshBuilder::Build() {
  // Must come before the move, while the vertices are still here. Resetting the builder afterwards
  // also restores the default placement, colour, tint and glow, so the next mesh has to set its
  // own.
  m_mesh.ComputeBounds();
  MeshData mesh = std::move(m_mesh);
  *this = MeshBuilder{};
  return mesh;
}

}  // namespace engine
