// The primitives: sizes, enclosed volumes (which prove the winding), unit normals, colours.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshBuilder.h"
#include "tests/engine/render/MeshTestSupport.h"

namespace {

using engine::MeshBuilder;
using engine::MeshData;
using engine::Vector3;
using rendertest::SignedVolume;

// Meshes are judged by measuring them, not by comparing vertex lists: bounds give the size,
// normals are checked for length, and the signed volume summed over the triangles shows shape and
// winding at once, since a reversed face counts with the opposite sign. Primitives come by name
// from BuildPrimitive; other shapes are added to a MeshBuilder and collected with Build.
// Placement, colour and glow apply to parts added after they are set, until Build resets them, so
// the order of calls matters.
struct PrimitiveCase {
  const char* name;
  Vector3 size;
  float volume;     // of the ideal shape; 0 for the flat ones
  float tolerance;  // share of the volume that tessellation may cut off
  bool convex;      // closed and convex: every face points away from the centre
};

constexpr float kPi = engine::kPi;

// The volumes follow from the sizes. The capsule is a cylinder of radius 0.5 and length 1 plus two
// half spheres, pi/4 + pi/6. The torus has a tube of radius 0.1 around a circle of radius 0.4,
// which gives 2 * pi^2 * 0.4 * 0.1^2 and an outer width of 2 * (0.4 + 0.1) = 1.
const PrimitiveCase kPrimitives[] = {
    {"Box", {1, 1, 1}, 1, 1e-5f, true},
    {"Cylinder", {1, 1, 1}, kPi * 0.25f, 0.01f, true},
    {"Cone", {1, 1, 1}, kPi * 0.25f / 3, 0.01f, true},
    {"Sphere", {1, 1, 1}, kPi / 6, 0.02f, true},
    {"Capsule", {1, 2, 1}, kPi * 0.25f + kPi / 6, 0.02f, true},
    {"Torus", {1, 0.2f, 1}, 2 * kPi* kPi * 0.4f * 0.01f, 0.06f, false},  // a 12-sided tube
    {"Plane", {1, 0, 1}, 0, 0, false},
    {"Disc", {1, 0, 1}, 0, 0, false},
};

TEST(MeshBuilderTest, PrimitivesHaveTheirSizeVolumeAndOutwardFaces) {
  for (const PrimitiveCase& c : kPrimitives) {
    SCOPED_TRACE(c.name);
    const MeshData mesh = engine::BuildPrimitive(c.name).value();
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    const Vector3 size = mesh.bounds.Size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    // Tessellation cuts a little off round shapes; a wrongly wound face changes the sum far more.
    EXPECT_NEAR(SignedVolume(mesh), c.volume * (1 - c.tolerance / 2), c.volume * c.tolerance / 2 + 1e-6f);
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
      const Vector3 cross = rendertest::FaceCross(mesh, t);
      ASSERT_GT(cross.SqrLength(), 0) << "degenerate triangle " << t;
      if (c.convex) {
        const Vector3 centroid =
            (mesh.vertices[mesh.indices[t * 3]].position + mesh.vertices[mesh.indices[t * 3 + 1]].position +
             mesh.vertices[mesh.indices[t * 3 + 2]].position) /
            3.0f;
        // The centre of the bounds lies inside a convex solid, so an outward face points the same
        // way as the line from there to its centroid. The torus is left out because the faces
        // around its hole look towards the centre.
        EXPECT_GT(engine::Dot(cross, centroid - mesh.bounds.Center()), 0)
            << "triangle " << t << " faces inward";
      }
      if (c.volume == 0) {
        EXPECT_GT(cross.y, 0) << "flat shapes face up";
      }
    }
    for (const engine::Vertex& vertex : mesh.vertices) EXPECT_NEAR(vertex.normal.Length(), 1, 1e-4f);
  }
}

TEST(MeshBuilderTest, PlacementMovesScalesAndMirrorsWithoutTurningFacesInside) {
  MeshBuilder builder;
  // The scale's determinant is -2 * 1 * 0.5 = -1. Mirroring reverses the winding, so unless the
  // builder turned the triangles round again, the volume below would come out as -1.
  builder.SetPlacement({3, 1, -2}, engine::Quaternion::Euler(0, 30, 0), {-2, 1, 0.5f});
  builder.AddBox({1, 1, 1});
  const MeshData mesh = builder.Build();
  EXPECT_NEAR(SignedVolume(mesh), 1.0f, 1e-4f);  // |det| of the scale; a mirror keeps it outward
  EXPECT_NEAR(mesh.bounds.Center().x, 3, 1e-4f);
  EXPECT_NEAR(mesh.bounds.Center().y, 1, 1e-4f);
  EXPECT_NEAR(mesh.bounds.Center().z, -2, 1e-4f);
  // An uneven scale changes the length of normals, so they have to be normalised again after
  // placement.
  for (const engine::Vertex& vertex : mesh.vertices) EXPECT_NEAR(vertex.normal.Length(), 1, 1e-4f);
}

TEST(MeshBuilderTest, ClosedComposedShapesEncloseTheirVolume) {
  struct Case {
    const char* name;
    void (*add)(MeshBuilder&);
    float volume;
  };
  // The wedge is half of a 0.4 by 0.6 by 0.1 box, and the band is the 120-degree share of a ring
  // between radii 0.2 and 0.3.
  const Case cases[] = {
      {"bevel disc", [](MeshBuilder& b) { b.AddBevelDisc(0.5f, 0.2f, 0); }, kPi * 0.25f * 0.2f},
      {"wedge", [](MeshBuilder& b) { b.AddWedge(0.4f, 0.6f, 0.1f); }, 0.5f * 0.4f * 0.6f * 0.1f},
      {"band", [](MeshBuilder& b) { b.AddBand(0.2f, 0.3f, 0.1f, -60, 60, 96); },
       (120.0f / 360.0f) * kPi * (0.09f - 0.04f) * 0.1f},
      {"prism",
       [](MeshBuilder& b) {
         b.AddPrism({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2);
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder builder;
    c.add(builder);
    EXPECT_NEAR(SignedVolume(builder.Build()), c.volume, c.volume * 0.03f);
  }
}

TEST(MeshBuilderTest, AWedgePointsForwardAndABandSpansItsBearings) {
  MeshBuilder builder;
  builder.AddWedge(0.4f, 0.6f, 0.1f);
  const MeshData wedge = builder.Build();
  // The wedge is 0.6 long and reaches z = 0.3, so the limit 0.29 picks out the vertices at its
  // tip.
  const Vector3 tip =
      rendertest::CentroidOf(wedge, [](const engine::Vertex& v) { return v.position.z > 0.29f; });
  EXPECT_NEAR(tip.x, 0, 1e-5f);
  EXPECT_NEAR(wedge.bounds.max.z, 0.3f, 1e-5f);

  // The builder can be used again because Build emptied it; no wedge vertices end up in the band.
  builder.AddBand(0.2f, 0.3f, 0.1f, -60, 60);
  const MeshData band = builder.Build();
  // Every vertex lies within 60 degrees of +z: its bearing's cosine is at least cos 60.
  for (const engine::Vertex& v : band.vertices) {
    const float radius = std::hypot(v.position.x, v.position.z);
    EXPECT_GE(v.position.z / radius, 0.5f - 1e-4f);
  }
}

TEST(MeshBuilderTest, PartsKeepTheirOwnColourOrTakeTheRenderersAndGlowWithinRange) {
  MeshBuilder builder;
  builder.AddBox({1, 1, 1});
  builder.UseOwnColor({0.2f, 0.4f, 0.6f, 1});
  builder.SetGlow(3);
  // The second box spans x from 4.5 to 5.5 and the first from -0.5 to 0.5, so the test x < 2 below
  // tells their vertices apart.
  builder.SetPlacement({5, 0, 0});
  builder.AddBox({1, 1, 1});
  const MeshData mesh = builder.Build();
  for (const engine::Vertex& v : mesh.vertices) {
    if (v.position.x < 2) {
      EXPECT_EQ(v.tint, 1);
      EXPECT_EQ(v.glow, 0);
    } else {
      EXPECT_EQ(v.tint, 0);
      EXPECT_FLOAT_EQ(v.color.b, 0.6f);
      // The glow of 3 set above arrives limited to 1.
      EXPECT_EQ(v.glow, 1);
    }
  }
  // Build leaves the builder empty and back at the defaults.
  builder.AddBox({1, 1, 1});
  const MeshData next = builder.Build();
  // Six faces with four vertices each: corners are not shared, so every face can have its own
  // normal. A count of 24 also shows that no earlier box is left.
  EXPECT_EQ(next.vertices.size(), 24u);
  EXPECT_EQ(next.vertices.front().tint, 1);
  EXPECT_NEAR(next.bounds.Center().x, 0, 1e-6f);
}

}  // namespace
