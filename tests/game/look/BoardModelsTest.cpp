// The board's models: all of them build clean, stand where pieces stand, face +z, and each enemy
// kind keeps the silhouette that tells it apart from the others.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/look/BoardModels.h"
#include "game/look/Palette.h"
#include "tests/engine/render/MeshTestSupport.h"

namespace {

using game::kNodeTop;
using engine::MeshData;
using engine::Vector3;
using engine::Vertex;

MeshData Model(const char* name) { return game::BuildBoardModel(name).value(); }

bool IsFacingArrow(const Vertex& v) {
  return v.tint == 0 && v.color.r == game::palette::kFacing.r && v.color.b == game::palette::kFacing.b;
}

// What stands above an enemy's base plate: its body, without the plate and the wedge.
bool AboveBase(const Vertex& v) { return v.position.y > kNodeTop + 0.3f; }

TEST(BoardModelsTest, EveryNamedModelBuildsCleanTriangles) {
  std::set<std::string> seen;
  for (const std::string_view name : game::ModelNames()) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(seen.insert(std::string(name)).second) << "listed twice";
    const std::optional<MeshData> mesh = game::BuildBoardModel(name);
    ASSERT_TRUE(mesh.has_value());
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    EXPECT_FALSE(mesh->bounds.IsEmpty());
    for (const std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    for (const Vertex& v : mesh->vertices) ASSERT_NEAR(v.normal.Length(), 1, 1e-4f);
    for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
      ASSERT_GT(rendertest::FaceCross(*mesh, t).SqrLength(), 0) << "degenerate triangle " << t;
    }
    // Models are about a node across; only the beams and cones reach further, along +z.
    EXPECT_GT(mesh->bounds.min.x, -1.5f);
    EXPECT_LT(mesh->bounds.max.x, 1.5f);
    EXPECT_LT(mesh->bounds.max.y, 2.5f);
  }
  EXPECT_FALSE(game::BuildBoardModel("Dragon").has_value());
  EXPECT_GE(seen.size(), 24u);
}

TEST(BoardModelsTest, PiecesAndItemsStandOnTheNodeTop) {
  for (const char* name : {"Agent", "Guard", "Walker", "Spinner", "Interceptor", "Marksman", "Key",
                           "Briefcase", "Lockpick", "Timer", "Rifle", "Terminal", "Goal"}) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(Model(name).bounds.min.y, kNodeTop, 0.02f);
  }
  const MeshData node = Model("Node");
  EXPECT_NEAR(node.bounds.min.y, 0, 1e-5f);
  EXPECT_NEAR(node.bounds.max.y, kNodeTop, 0.01f);
  for (const char* name : {"Door", "KeyDoor", "LockDoor", "DoorFrame"}) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(Model(name).bounds.min.y, 0, 1e-5f);
  }
}

TEST(BoardModelsTest, TheAgentsVisorAndTheEnemiesWedgesPointForward) {
  const Vector3 visor =
      rendertest::CentroidOf(Model("Agent"), [](const Vertex& v) { return v.tint == 0 && v.glow > 0; });
  EXPECT_GT(visor.z, 0.15f);
  EXPECT_NEAR(visor.x, 0, 1e-3f);
  for (const char* name : {"Guard", "Walker", "Spinner", "Interceptor", "Marksman"}) {
    SCOPED_TRACE(name);
    const MeshData mesh = Model(name);
    const engine::Bounds wedge = rendertest::BoundsOf(
        mesh, [](const Vertex& v) { return IsFacingArrow(v) && v.position.y < kNodeTop + 0.15f; });
    ASSERT_FALSE(wedge.IsEmpty());
    EXPECT_GT(wedge.max.z, 0.4f) << "the wedge reaches past the body towards the facing";
    EXPECT_NEAR(wedge.Center().x, 0, 1e-3f);
  }
}

TEST(BoardModelsTest, EachEnemyKindKeepsItsOwnSilhouette) {
  const auto body = [](const char* name) { return rendertest::BoundsOf(Model(name), AboveBase); };
  // Standing guard: broad and square, and deep enough never to be seen as a thin slab edge-on.
  const engine::Bounds guard = body("Guard");
  EXPECT_GT(guard.Size().x, 1.0f);
  EXPECT_GT(guard.Size().z, 0.7f);
  // Walker: slim (its outline included), with the chevron on its back reaching behind the body.
  const engine::Bounds walker = body("Walker");
  EXPECT_LT(walker.Size().x, 0.75f);
  EXPECT_LT(walker.min.z, -0.27f);
  // Spinner: the ring makes it the widest of all, the arm on its right side only, and the lowest.
  const engine::Bounds spinner = rendertest::BoundsOf(Model("Spinner"), [](const Vertex& v) {
    return v.position.y > kNodeTop + 0.15f;
  });
  EXPECT_GT(spinner.Size().x, 1.4f);
  EXPECT_GT(spinner.max.x, -spinner.min.x + 0.2f);
  EXPECT_LT(spinner.max.y, body("Guard").max.y - 0.3f);
  // Interceptor: leaning forward, its upper body ahead of its feet.
  const Vector3 lean = rendertest::CentroidOf(Model("Interceptor"),
                                              [](const Vertex& v) { return v.position.y > kNodeTop + 0.8f; });
  EXPECT_GT(lean.z, 0.15f);
  // Marksman: the rifle line reaches on towards the next node.
  EXPECT_GT(body("Marksman").max.z, 1.5f);
  EXPECT_LT(body("Guard").max.z, 0.8f);
}

TEST(BoardModelsTest, ScaledModelsSpanWhatTheGameScalesThemBy) {
  const MeshData link = Model("Link");
  EXPECT_NEAR(link.bounds.min.z, 0, 1e-5f);
  EXPECT_NEAR(link.bounds.max.z, 1, 1e-5f);
  const MeshData ray = Model("SniperRay");
  EXPECT_NEAR(ray.bounds.min.z, 0, 1e-5f);
  EXPECT_NEAR(ray.bounds.max.z, 2, 1e-5f);
  const MeshData cone = Model("ViewCone");
  EXPECT_NEAR(cone.bounds.min.z, 0, 1e-5f);
  EXPECT_NEAR(cone.bounds.max.z, 1, 1e-5f);
  EXPECT_NEAR(cone.bounds.Size().x, 1, 1e-3f);
  const Vector3 apex = rendertest::CentroidOf(cone, [](const Vertex& v) { return v.position.z < 0.01f; });
  EXPECT_NEAR(apex.x, 0, 1e-4f);
  EXPECT_NEAR(apex.y, 0, 1e-4f);
  // Doors span the link across x; the emblems make the two kinds differ in shape, not only colour.
  // The slab is 1.2 across, its outline a little more.
  EXPECT_GT(Model("Door").bounds.Size().x, 1.2f);
  EXPECT_LT(Model("Door").bounds.Size().x, 1.4f);
  EXPECT_GT(Model("KeyDoor").vertices.size(), Model("Door").vertices.size());
  EXPECT_NE(Model("KeyDoor").vertices.size(), Model("LockDoor").vertices.size());
}

}  // namespace
