// The board's models as primitives placed part by part.
#include "game/look/BoardModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/math/MathUtil.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using engine::MeshBuilder;
using engine::MeshData;
using engine::Quaternion;
using engine::Vector3;
using engine::Vertex;

constexpr float kBaseHeight = 0.05f;  // the enemies' round base plate
constexpr float kBaseTop = kNodeTop + kBaseHeight;

// Pieces and items are drawn larger than their parts' sizes below, to stand out at a phone's
// scale: pieces as wide as the node they stand on.
constexpr float kPieceScale = 1.3f;
constexpr float kItemScale = 1.25f;
// Round edges of the pieces drawn most (the nodes, the agent): enough to look round at the
// hundred pixels or so a piece spans on a phone; more only add vertex work to every frame.
constexpr int kPieceSegments = 16;
constexpr int kPieceRings = 8;

Quaternion Euler(float x, float y, float z) { return Quaternion::Euler(x, y, z); }

// How far a piece's outline stands out of its surface, in the model's units: about two pixels of
// a phone's screen at the board's usual size.
constexpr float kOutline = 0.075f;
// An outline is a light shade of the piece's role colour: this much of it over white.
constexpr float kOutlineTint = 0.4f;
// Bright enough to stand out on the dark board, yet short of the interface text's white.
constexpr float kOutlineGlow = 0.8f;

// Adds an outline: the mesh again, pushed out along its smoothed normals and turned inside out, so
// only the shell's far side draws, as a glowing band just outside the piece's silhouette. It
// keeps the piece apart from the board and from whatever stands behind it. The shell stops at
// `floor`, where the piece stands.
void AddOutline(MeshData& mesh, float thickness, float floor) {
  // Corners shared by several faces get one direction, so the shell has no cracks at the edges.
  std::map<std::tuple<long, long, long>, Vector3> smoothed;
  const auto key = [](Vector3 p) {
    return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
  };
  for (const Vertex& v : mesh.vertices) smoothed[key(v.position)] += v.normal;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t i = 0; i < first; ++i) {
    Vertex shell = mesh.vertices[i];
    const Vector3 sum = smoothed[key(shell.position)];
    const Vector3 out = sum.Length() > 1e-4f ? sum.Normalized() : shell.normal;
    shell.position += out * thickness;
    shell.position.y = std::max(shell.position.y, floor);
    shell.normal = out * -1.0f;
    shell.color = palette::kLightAccent;
    shell.tint = kOutlineTint;
    shell.glow = kOutlineGlow;
    mesh.vertices.push_back(shell);
  }
  const std::size_t triangles = mesh.indices.size();
  for (std::size_t t = 0; t < triangles; t += 3) {
    const std::uint32_t a = mesh.indices[t] + first;
    const std::uint32_t b = mesh.indices[t + 1] + first;
    const std::uint32_t c = mesh.indices[t + 2] + first;
    const Vector3 cross = engine::Cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                        mesh.vertices[c].position - mesh.vertices[a].position);
    if (cross.SqrLength() < 1e-12f) continue;  // flattened onto the floor
    mesh.indices.insert(mesh.indices.end(), {a, c, b});
  }
  mesh.ComputeBounds();
}

// The built mesh with its outline, scaled about the point where it stands on its node.
MeshData Standing(MeshBuilder& b, float scale) {
  MeshData mesh = b.Build();
  AddOutline(mesh, kOutline / scale, kNodeTop);
  const Vector3 foot{0, kNodeTop, 0};
  for (Vertex& vertex : mesh.vertices) vertex.position = foot + (vertex.position - foot) * scale;
  mesh.ComputeBounds();
  return mesh;
}

// The small dark foot every enemy stands on, and its facing arrow: a bright wedge on the floor
// reaching well past the body, so the way an enemy looks shows from above and from any side. It
// ends in the renderer's colour, for the body that carries the enemy's role.
void AddEnemyBase(MeshBuilder& b, float wedgeWidth, float wedgeLength) {
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement({0, kNodeTop + kBaseHeight * 0.5f, 0});
  b.AddCylinder(0.22f, kBaseHeight);
  b.UseOwnColor(palette::kFacing);
  b.SetGlow(0.3f);
  b.SetPlacement({0, kNodeTop + 0.012f, 0.62f - wedgeLength * 0.35f});
  b.AddWedge(wedgeWidth, wedgeLength, 0.03f);
  b.SetGlow(0);
  b.UseRendererColor();
}

// A short dark visor slit across the front of a head, so a piece's face reads from the side too.
void AddEyeSlit(MeshBuilder& b, Vector3 position, float width) {
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement(position);
  b.AddBox({width, 0.05f, 0.04f});
}

// The walker's and the marksman's slim body: a capsule on the base, with the eye slit at the
// front of its head eyeDepth ahead of the axis.
void AddCapsuleBody(MeshBuilder& b, float radius, float eyeDepth) {
  b.SetPlacement({0, kBaseTop + 0.44f, 0});
  b.AddCapsule(radius, 0.88f);
  AddEyeSlit(b, {0, kBaseTop + 0.7f, eyeDepth}, 0.2f);
}

// The glowing ring an item lies in, in the renderer's colour so that it shows the item's role.
void AddItemRing(MeshBuilder& b) {
  b.UseRendererColor();
  b.SetGlow(0.5f);
  b.SetPlacement({0, kNodeTop + 0.005f, 0});
  b.AddAnnulus(0.2f, 0.26f);
}

// A slab across the link, standing on the board, with a glowing top edge: seen from above a
// closed door is a bright bar across its link, and an open one sunk into the floor still shows.
void AddDoorSlab(MeshBuilder& b) {
  b.UseRendererColor();
  b.SetPlacement({0, 0.42f, 0});
  b.AddBox({1.2f, 0.84f, 0.16f});
  b.SetGlow(0.7f);
  b.SetPlacement({0, 0.855f, 0});
  b.AddBox({1.2f, 0.03f, 0.2f});
  b.SetGlow(0);
}

}  // namespace

MeshData BuildNodeModel() {
  MeshBuilder b;
  b.SetPlacement({0, kNodeTop * 0.5f, 0});
  b.AddBevelDisc(0.46f, kNodeTop, 0.045f, kPieceSegments);
  // An inset ring on the top face, as on a drawn plan.
  b.UseOwnColor(palette::kBoardLine);
  b.SetPlacement({0, kNodeTop + 0.002f, 0});
  b.AddAnnulus(0.27f, 0.31f, kPieceSegments);
  return b.Build();
}

MeshData BuildLinkModel() {
  MeshBuilder b;
  b.SetGlow(0.55f);
  b.SetPlacement({0, 0.05f, 0.5f});
  b.AddBox({0.09f, 0.05f, 1.0f});
  return b.Build();
}

MeshData BuildGoalModel() {
  MeshBuilder b;
  b.SetGlow(0.85f);
  b.SetPlacement({0, kNodeTop + 0.07f, 0});
  b.AddTorus(0.56f, 0.06f, kPieceSegments + 8, 6);
  b.SetGlow(0.6f);
  b.SetPlacement({0, kNodeTop + 0.006f, 0});
  b.AddAnnulus(0.16f, 0.24f);
  // Four short posts on the ring mark the goal from any side.
  for (int i = 0; i < 4; ++i) {
    b.SetPlacement(Quaternion::Euler(0, 45.0f + 90.0f * static_cast<float>(i), 0) *
                   Vector3{0, kNodeTop + 0.2f, 0.56f});
    b.AddCylinder(0.045f, 0.26f, 12);
  }
  return b.Build();
}

MeshData BuildAgentModel() {
  constexpr float kRadius = 0.24f;
  constexpr float kHeight = 0.94f;
  MeshBuilder b;
  b.SetPlacement({0, kNodeTop + kHeight * 0.5f, 0});
  b.AddCapsule(kRadius, kHeight, kPieceSegments, kPieceRings);
  // The visor: a bright band that wraps the front of the head and stands proud of it, so it
  // shows the agent's facing from above as well as from the side.
  b.UseOwnColor(palette::kLightAccent);
  b.SetGlow(0.6f);
  b.SetPlacement({0, kNodeTop + kHeight - kRadius - 0.02f, 0});
  b.AddBand(kRadius - 0.04f, kRadius + 0.06f, 0.13f, -62, 62);
  b.SetGlow(0);
  // A dark belt and a low collar plate give the capsule a front and a top.
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement({0, kNodeTop + 0.36f, 0});
  b.AddBand(kRadius - 0.02f, kRadius + 0.015f, 0.05f, 0, 360);
  return Standing(b, kPieceScale);
}

MeshData BuildGuardModel() {
  MeshBuilder b;
  AddEnemyBase(b, 0.42f, 0.34f);
  // Broad and square, and as deep as a person: a block of a body under wide square shoulders, a
  // square head with a cap whose peak points the way it looks, so it reads from the side too.
  b.SetPlacement({0, kBaseTop + 0.22f, 0});
  b.AddBox({0.62f, 0.44f, 0.56f});
  b.SetPlacement({0, kBaseTop + 0.49f, 0});
  b.AddBox({0.82f, 0.14f, 0.56f});
  b.SetPlacement({0, kBaseTop + 0.7f, 0});
  b.AddBox({0.36f, 0.28f, 0.34f});
  b.SetPlacement({0, kBaseTop + 0.86f, 0.12f});
  b.AddBox({0.4f, 0.05f, 0.56f});
  AddEyeSlit(b, {0, kBaseTop + 0.72f, 0.17f}, 0.26f);
  return Standing(b, kPieceScale);
}

MeshData BuildWalkerModel() {
  MeshBuilder b;
  AddEnemyBase(b, 0.36f, 0.32f);
  // Tall and slim, striding forward, with a pack on its back that carries the chevron.
  const Quaternion stride = Euler(10, 0, 0);
  b.SetPlacement(stride * Vector3{0, 0.65f, 0} + Vector3{0, kBaseTop, 0}, stride);
  b.AddCapsule(0.15f, 1.3f);
  AddEyeSlit(b, stride * Vector3{0, 1.1f, 0.135f} + Vector3{0, kBaseTop, 0}, 0.16f);
  b.UseRendererColor();
  b.SetPlacement(stride * Vector3{0, 0.76f, -0.2f} + Vector3{0, kBaseTop, 0}, stride);
  b.AddBox({0.26f, 0.44f, 0.14f});
  // The chevron on its pack: two bright bars meeting at the top, like a rank mark.
  b.UseOwnColor(palette::kLightAccent);
  b.SetGlow(0.45f);
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement(stride * Vector3{side * 0.075f, 0.76f, -0.28f} + Vector3{0, kBaseTop, 0},
                   stride * Euler(0, 0, side * 40.0f));
    b.AddBox({0.055f, 0.26f, 0.04f});
  }
  // Its top carries the same chevron, pointing the way it walks, for a camera looking down.
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement(stride * Vector3{side * 0.06f, 1.315f, -0.02f} + Vector3{0, kBaseTop, 0},
                   stride * Euler(0, side * -40.0f, 0));
    b.AddBox({0.05f, 0.04f, 0.2f});
  }
  return Standing(b, kPieceScale);
}

MeshData BuildSpinnerModel() {
  MeshBuilder b;
  AddEnemyBase(b, 0.36f, 0.32f);
  // Squat, with a wide ring round its middle: a spinning top, the broadest and lowest enemy.
  b.SetPlacement({0, kBaseTop + 0.15f, 0});
  b.AddCylinder(0.22f, 0.3f);
  b.SetPlacement({0, kBaseTop + 0.3f, 0});
  b.AddSphere(0.22f);
  AddEyeSlit(b, {0, kBaseTop + 0.36f, 0.2f}, 0.2f);
  b.UseOwnColor(palette::kLightAccent);
  b.SetGlow(0.4f);
  b.SetPlacement({0, kBaseTop + 0.24f, 0});
  b.AddTorus(0.56f, 0.05f, kPieceSegments + 8, 6);
  b.SetGlow(0);
  // One arm out to its right, the way it turns, and a fin on the ring's front where it looks: with
  // both, no two of its facings look alike from any side.
  b.UseRendererColor();
  b.SetPlacement({0.46f, kBaseTop + 0.24f, 0});
  b.AddBox({0.5f, 0.07f, 0.08f});
  b.SetPlacement({0.72f, kBaseTop + 0.24f, 0.06f});
  b.AddWedge(0.16f, 0.24f, 0.08f);
  b.SetPlacement({0, kBaseTop + 0.24f, 0.72f});
  b.AddWedge(0.36f, 0.46f, 0.1f);
  return Standing(b, kPieceScale);
}

MeshData BuildInterceptorModel() {
  MeshBuilder b;
  AddEnemyBase(b, 0.28f, 0.6f);
  // Leaning far forward from its feet, as if already on the move, with a sharp beak ahead.
  const Quaternion lean = Euler(48, 0, 0);
  const Vector3 foot{0, kBaseTop, -0.12f};
  b.SetPlacement(lean * Vector3{0, 0.42f, 0} + foot, lean);
  b.AddCapsule(0.19f, 0.84f);
  AddEyeSlit(b, lean * Vector3{0, 0.66f, 0.17f} + foot, 0.18f);
  b.UseRendererColor();
  b.SetPlacement(lean * Vector3{0, 0.66f, 0.3f} + foot, lean);
  b.AddWedge(0.16f, 0.3f, 0.1f);
  // Swept-back fins on its shoulders.
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement(lean * Vector3{side * 0.3f, 0.5f, -0.08f} + foot, lean * Euler(0, side * 28.0f, 0));
    b.AddWedge(0.18f, 0.5f, 0.16f);
  }
  return Standing(b, kPieceScale);
}

MeshData BuildMarksmanModel() {
  MeshBuilder b;
  AddEnemyBase(b, 0.36f, 0.32f);
  AddCapsuleBody(b, 0.21f, 0.195f);
  // The rifle at the shoulder, then its line of fire reaching on to the next node.
  constexpr float kShoulder = kBaseTop + 0.56f;
  b.UseOwnColor(palette::kMetal);
  b.SetPlacement({0.16f, kShoulder, 0.38f});
  b.AddBox({0.07f, 0.08f, 0.86f});
  b.SetPlacement({0.16f, kShoulder + 0.07f, 0.3f}, Euler(90, 0, 0));
  b.AddCylinder(0.035f, 0.22f, 12);
  b.UseRendererColor();
  b.SetGlow(1);
  b.SetPlacement({0.16f, kShoulder, 0.81f + 0.6f});
  b.AddBox({0.025f, 0.025f, 1.2f});
  // A wide-brimmed hat: the marksman's mark from above and from behind.
  b.SetGlow(0);
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement({0, kBaseTop + 0.93f, 0});
  b.AddCylinder(0.42f, 0.04f);
  b.UseRendererColor();
  b.SetPlacement({0, kBaseTop + 1.0f, 0});
  b.AddCylinder(0.17f, 0.14f);
  return Standing(b, kPieceScale);
}

MeshData BuildCrateModel() {
  MeshBuilder b;
  b.AddBox({1, 1, 1});
  // Dark planks across each side, so a crate reads as a crate beside a square guard: two bands
  // and a brace from corner to corner; its top stays light, as seen from above.
  b.UseOwnColor(palette::kDarkAccent);
  for (int side = 0; side < 4; ++side) {
    const Quaternion turn = Euler(0, 90.0f * static_cast<float>(side), 0);
    for (const float y : {-0.3f, 0.3f}) {
      b.SetPlacement(turn * Vector3{0, y, 0.5f}, turn);
      b.AddBox({1.0f, 0.1f, 0.03f});
    }
    b.SetPlacement(turn * Vector3{0, 0, 0.5f}, turn * Euler(0, 0, 45));
    b.AddBox({0.9f, 0.08f, 0.03f});
  }
  MeshData mesh = b.Build();
  AddOutline(mesh, kOutline, -0.5f);
  return mesh;
}

// A mesh standing on the board with its outline, which keeps its edge apart from the board in every
// light: doors and cameras.
MeshData Outlined(MeshBuilder& b) {
  MeshData mesh = b.Build();
  AddOutline(mesh, kOutline, 0);
  return mesh;
}

MeshData BuildDoorModel() {
  MeshBuilder b;
  AddDoorSlab(b);
  return Outlined(b);
}

MeshData BuildKeyDoorModel() {
  MeshBuilder b;
  AddDoorSlab(b);
  // A keyhole on both faces.
  b.UseOwnColor(palette::kDarkAccent);
  for (const float face : {-1.0f, 1.0f}) {
    b.SetPlacement({0, 0.5f, face * 0.075f}, Euler(90, 0, 0));
    b.AddCylinder(0.09f, 0.012f, 20);
    b.SetPlacement({0, 0.36f, face * 0.075f});
    b.AddBox({0.07f, 0.2f, 0.012f});
  }
  return Outlined(b);
}

MeshData BuildLockDoorModel() {
  MeshBuilder b;
  AddDoorSlab(b);
  // Two bars across both faces and a padlock in the middle: a lock, not a keyhole.
  b.UseOwnColor(palette::kDarkAccent);
  for (const float face : {-1.0f, 1.0f}) {
    for (const float y : {0.2f, 0.64f}) {
      b.SetPlacement({0, y, face * 0.075f});
      b.AddBox({1.1f, 0.05f, 0.012f});
    }
    b.SetPlacement({0, 0.38f, face * 0.08f});
    b.AddBox({0.24f, 0.2f, 0.02f});
    b.SetPlacement({0, 0.5f, face * 0.08f}, Euler(90, 0, 0));
    b.AddBand(0.07f, 0.1f, 0.02f, -90, 90, 16);
  }
  return Outlined(b);
}

MeshData BuildDoorFrameModel() {
  MeshBuilder b;
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement({side * 0.67f, 0.48f, 0});
    b.AddBox({0.12f, 0.96f, 0.22f});
  }
  return Outlined(b);
}

MeshData BuildDoorSillModel() {
  MeshBuilder b;
  // The open door's footprint outlined on the floor between its posts: a glowing frame, open in
  // the middle where the way now goes through.
  b.SetGlow(0.8f);
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement({0, 0.02f, side * 0.13f});
    b.AddBox({1.2f, 0.04f, 0.06f});
    b.SetPlacement({side * 0.57f, 0.02f, 0});
    b.AddBox({0.06f, 0.04f, 0.2f});
  }
  return b.Build();
}

MeshData BuildKeyModel() {
  MeshBuilder b;
  b.SetGlow(0.3f);
  // Standing upright: the bow on top, the shaft down, two teeth to the right.
  b.SetPlacement({0, kNodeTop + 0.66f, 0}, Euler(90, 0, 0));
  b.AddTorus(0.12f, 0.04f, 24, 10);
  b.SetPlacement({0, kNodeTop + 0.4f, 0});
  b.AddBox({0.06f, 0.36f, 0.06f});
  b.SetPlacement({0.07f, kNodeTop + 0.26f, 0});
  b.AddBox({0.1f, 0.05f, 0.06f});
  b.SetPlacement({0.06f, kNodeTop + 0.34f, 0});
  b.AddBox({0.08f, 0.05f, 0.06f});
  AddItemRing(b);
  return Standing(b, kItemScale);
}

MeshData BuildBriefcaseModel() {
  MeshBuilder b;
  b.SetPlacement({0, kNodeTop + 0.17f, 0});
  b.AddBox({0.5f, 0.34f, 0.16f});
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement({0, kNodeTop + 0.37f, 0}, Euler(90, 0, 0));
  b.AddBand(0.07f, 0.1f, 0.05f, -90, 90, 16);
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement({side * 0.15f, kNodeTop + 0.27f, 0});
    b.AddBox({0.06f, 0.05f, 0.18f});
  }
  b.SetPlacement({0, kNodeTop + 0.17f, 0});
  b.AddBox({0.51f, 0.03f, 0.17f});
  return Standing(b, kItemScale);
}

MeshData BuildLockpickModel() {
  MeshBuilder b;
  b.SetGlow(0.3f);
  // Two picks crossed like a pair of tools on a badge.
  for (const float side : {-1.0f, 1.0f}) {
    const Quaternion tilt = Euler(0, 0, side * 32.0f);
    const Vector3 centre{0, kNodeTop + 0.42f, side * 0.02f};
    b.SetPlacement(centre + tilt * Vector3{0, 0.2f, 0}, tilt * Euler(90, 0, 0));
    b.AddTorus(0.065f, 0.028f, 20, 8);
    b.SetPlacement(centre + tilt * Vector3{0, -0.04f, 0}, tilt);
    b.AddBox({0.035f, 0.4f, 0.035f});
    b.SetPlacement(centre + tilt * Vector3{0.035f, -0.23f, 0}, tilt);
    b.AddBox({0.08f, 0.035f, 0.035f});
  }
  AddItemRing(b);
  return Standing(b, kItemScale);
}

MeshData BuildTimerModel() {
  MeshBuilder b;
  // A stopwatch standing up: the case, the crown on top, a light face with one dark hand.
  const Quaternion upright = Euler(90, 0, 0);
  b.SetPlacement({0, kNodeTop + 0.38f, 0}, upright);
  b.AddCylinder(0.22f, 0.1f);
  b.SetPlacement({0, kNodeTop + 0.64f, 0});
  b.AddCylinder(0.045f, 0.08f, 12);
  b.SetPlacement({0, kNodeTop + 0.7f, 0});
  b.AddBox({0.14f, 0.04f, 0.06f});
  b.UseOwnColor(palette::kLightAccent);
  b.SetGlow(0.3f);
  for (const float face : {-1.0f, 1.0f}) {
    b.SetPlacement({0, kNodeTop + 0.38f, face * 0.052f}, upright);
    b.AddCylinder(0.17f, 0.01f);
  }
  b.UseOwnColor(palette::kDarkAccent);
  b.SetGlow(0);
  for (const float face : {-1.0f, 1.0f}) {
    b.SetPlacement({0.04f, kNodeTop + 0.43f, face * 0.06f}, Euler(0, 0, -45));
    b.AddBox({0.025f, 0.14f, 0.01f});
  }
  AddItemRing(b);
  return Standing(b, kItemScale);
}

MeshData BuildRifleModel() {
  MeshBuilder b;
  // Lying across the node, pointing right: barrel, body, stock and scope.
  constexpr float kY = kNodeTop + 0.22f;
  b.SetPlacement({0.12f, kY, 0});
  b.AddBox({0.8f, 0.06f, 0.06f});
  b.SetPlacement({-0.16f, kY - 0.02f, 0});
  b.AddBox({0.34f, 0.12f, 0.08f});
  b.SetPlacement({-0.4f, kY - 0.05f, 0}, Euler(0, 0, -12));
  b.AddBox({0.2f, 0.16f, 0.07f});
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement({-0.08f, kY + 0.08f, 0}, Euler(0, 0, 90));
  b.AddCylinder(0.04f, 0.26f, 12);
  b.SetPlacement({-0.1f, kY - 0.12f, 0});
  b.AddBox({0.05f, 0.14f, 0.05f});
  AddItemRing(b);
  return Standing(b, kItemScale);
}

MeshData BuildSniperRayModel() {
  MeshBuilder b;
  b.SetGlow(1);
  b.SetPlacement({0, 0.7f, 1.0f});
  b.AddBox({0.04f, 0.04f, 2.0f});
  b.SetGlow(0.6f);
  b.SetPlacement({0, 0.7f, 1.0f});
  b.AddBox({0.12f, 0.12f, 2.0f});
  return b.Build();
}

MeshData BuildCompassArrowModel() {
  MeshBuilder b;
  b.SetGlow(0.8f);
  b.SetPlacement({0, 0.03f, 0.05f});
  b.AddWedge(0.34f, 0.22f, 0.04f);
  b.SetPlacement({0, 0.03f, -0.1f});
  b.AddBox({0.12f, 0.04f, 0.12f});
  return b.Build();
}

MeshData BuildSecurityCameraModel() {
  constexpr float kPostHeight = 1.3f;
  MeshBuilder b;
  b.UseOwnColor(palette::kMetal);
  b.SetPlacement({0, 0.03f, 0});
  b.AddCylinder(0.18f, 0.06f, 20);
  b.SetPlacement({0, kPostHeight * 0.5f, 0});
  b.AddCylinder(0.05f, kPostHeight, 12);
  // The head looks a little down towards the nodes it watches.
  // A long head reaching out ahead of the post, so the way it looks shows from above too.
  const Quaternion tilt = Euler(20, 0, 0);
  const Vector3 head{0, kPostHeight + 0.08f, 0.2f};
  b.UseRendererColor();
  b.SetPlacement(head, tilt);
  b.AddBox({0.24f, 0.2f, 0.56f});
  b.SetPlacement(head + tilt * Vector3{0, 0.13f, -0.1f}, tilt);
  b.AddBox({0.3f, 0.04f, 0.36f});
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement(head + tilt * Vector3{0, 0, 0.3f}, tilt * Euler(90, 0, 0));
  b.AddCylinder(0.08f, 0.06f, 20);
  b.UseRendererColor();
  b.SetGlow(1);
  b.SetPlacement(head + tilt * Vector3{0, 0, 0.335f}, tilt * Euler(90, 0, 0));
  b.AddTorus(0.075f, 0.018f, 20, 8);
  b.SetPlacement(head + tilt * Vector3{0.08f, 0.06f, 0.285f}, tilt);
  b.AddSphere(0.02f, 8, 4);
  return Outlined(b);
}

MeshData BuildViewConeModel() {
  MeshBuilder b;
  b.SetGlow(1);
  // The cone's apex is its +y end: turn +y to -z, then shift it back to the origin.
  b.SetPlacement({0, 0, 0.5f}, Quaternion::LookRotation(Vector3::Up(), Vector3::Back()));
  b.AddCone(0.5f, 1.0f, 24);
  return b.Build();
}

MeshData BuildTerminalModel() {
  MeshBuilder b;
  // The desk glows a little: its sides, turned from the light, would sink into the dark board.
  b.SetGlow(0.3f);
  b.SetPlacement({0, kNodeTop + 0.22f, 0});
  b.AddBox({0.56f, 0.44f, 0.42f});
  const Quaternion slope = Euler(-35, 0, 0);
  const Vector3 screen{0, kNodeTop + 0.56f, -0.04f};
  b.SetPlacement(screen, slope);
  b.AddBox({0.56f, 0.34f, 0.08f});
  b.UseOwnColor(palette::kDarkAccent);
  b.SetPlacement(screen + slope * Vector3{0, 0, 0.045f}, slope);
  b.AddBox({0.46f, 0.26f, 0.01f});
  // Lines of code on the screen, and a row of keys.
  b.UseRendererColor();
  b.SetGlow(1);
  for (int line = 0; line < 3; ++line) {
    const float width = 0.34f - 0.08f * static_cast<float>(line % 2);
    b.SetPlacement(
        screen + slope * Vector3{-0.17f + width * 0.5f, 0.07f - 0.07f * static_cast<float>(line), 0.052f},
        slope);
    b.AddBox({width, 0.03f, 0.006f});
  }
  b.UseOwnColor(palette::kLightAccent);
  b.SetGlow(0.2f);
  b.SetPlacement({0, kNodeTop + 0.445f, 0.14f});
  b.AddBox({0.44f, 0.01f, 0.1f});
  return Standing(b, kItemScale);
}

MeshData BuildHintMarkerModel() {
  MeshBuilder b;
  b.SetGlow(0.7f);
  // A floating diamond over the node, and a soft ring on it.
  b.SetPlacement({0, kNodeTop + 1.0f, 0}, Quaternion::Identity(), {1, 1.5f, 1});
  b.AddSphere(0.15f, 4, 2);
  b.SetGlow(0.6f);
  b.SetPlacement({0, kNodeTop + 0.006f, 0});
  b.AddAnnulus(0.34f, 0.4f);
  return b.Build();
}

// Marks shine enough to read on the dark board yet keep their hue: a full glow turns vermillion
// to the keys' yellow.
constexpr float kMarkGlow = 0.75f;

MeshData BuildDangerMarkModel() {
  MeshBuilder b;
  b.SetGlow(kMarkGlow);
  // A broken ring round the node with four teeth pointing in at it: a reticle, read by its shape.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = 90.0f * static_cast<float>(quarter) + 12.0f;
    b.SetPlacement({0, 0.02f, 0});
    b.AddBand(0.6f, 0.7f, 0.02f, from, from + 66.0f, 12);
    const Quaternion inward = Euler(0, 90.0f * static_cast<float>(quarter) + 180.0f, 0);
    b.SetPlacement(inward * Vector3{0, 0.02f, -0.62f}, inward);
    b.AddWedge(0.16f, 0.16f, 0.02f);
  }
  return b.Build();
}

MeshData BuildCameraEyeMarkModel() {
  MeshBuilder b;
  b.SetGlow(kMarkGlow);
  // An eye round the node: a whole ring with a corner on each side, unlike the enemies' reticle.
  b.SetPlacement({0, 0.02f, 0});
  b.AddBand(0.6f, 0.68f, 0.02f, 0, 360, 24);
  for (const float side : {-1.0f, 1.0f}) {
    const Quaternion outward = Euler(0, side * 90.0f, 0);
    b.SetPlacement(outward * Vector3{0, 0.02f, 0.7f}, outward);
    b.AddWedge(0.3f, 0.22f, 0.02f);
  }
  return b.Build();
}

MeshData BuildDangerLineModel() {
  MeshBuilder b;
  b.SetGlow(kMarkGlow);
  // Dashes from z = 0 to z = 1 along the board, scaled along z to the nodes they join.
  constexpr int kDashes = 4;
  for (int dash = 0; dash < kDashes; ++dash) {
    b.SetPlacement({0, 0.03f, (static_cast<float>(dash) + 0.5f) / kDashes});
    b.AddBox({0.1f, 0.02f, 0.6f / kDashes});
  }
  return b.Build();
}

MeshData BuildGhostModel() {
  constexpr float kRadius = 0.3f;
  constexpr float kFloat = 0.22f;  // its hem hangs this far over the floor: it floats, it does not walk
  constexpr float kHeight = 1.05f;
  MeshBuilder b;
  // A soft inner light, so it reads as a ghost and not as a piece of the board.
  b.SetGlow(0.35f);
  b.SetPlacement({0, kFloat + kHeight * 0.5f, 0});
  b.AddCapsule(kRadius, kHeight, kPieceSegments, kPieceRings);
  constexpr int kScallops = 8;
  for (int i = 0; i < kScallops; ++i) {
    const Quaternion around = Euler(0, 360.0f * static_cast<float>(i) / kScallops, 0);
    b.SetPlacement(around * Vector3{0, kFloat + 0.06f, kRadius * 0.78f});
    b.AddSphere(0.1f, kPieceSegments, kPieceRings);
  }
  b.SetGlow(0);
  // Two dark eyes and a small open mouth on its front.
  b.UseOwnColor(palette::kDarkAccent);
  for (const float side : {-1.0f, 1.0f}) {
    b.SetPlacement({side * 0.1f, kFloat + kHeight - 0.3f, kRadius - 0.02f});
    b.AddBox({0.08f, 0.13f, 0.06f});
  }
  b.SetPlacement({0, kFloat + kHeight - 0.48f, kRadius - 0.03f});
  b.AddBox({0.07f, 0.06f, 0.06f});
  return Standing(b, 1.0f);
}

MeshData BuildSniperMarkModel(int number) {
  struct Outline {
    int sides;
    float turn;      // degrees round from a corner straight up the plan
    float inRadius;  // from the node's centre to the middle of a side: clear of the danger marks,
                     // and the corners short of the next node's outline two units away
  };
  static constexpr Outline kOutlines[] = {{3, 0, 0.66f}, {4, 45, 0.8f}, {4, 0, 0.8f}};
  const Outline outline = kOutlines[std::clamp(number, 1, 3) - 1];
  // Each side a flat glowing bar.
  constexpr float kWidth = 0.09f;
  const float half = 180.0f / static_cast<float>(outline.sides);
  const float length = 2 * outline.inRadius * std::tan(half * engine::kPi / 180) + kWidth;
  MeshBuilder b;
  b.SetGlow(kMarkGlow);
  for (int side = 0; side < outline.sides; ++side) {
    const Quaternion facing = Euler(0, outline.turn + half + 2 * half * static_cast<float>(side), 0);
    b.SetPlacement(facing * Vector3{0, 0.03f, outline.inRadius}, facing);
    b.AddBox({length, 0.03f, kWidth});
  }
  return b.Build();
}

namespace {

struct NamedModel {
  std::string_view name;
  MeshData (*build)();
};

constexpr NamedModel kModels[] = {
    {"Node", BuildNodeModel},
    {"Link", BuildLinkModel},
    {"Goal", BuildGoalModel},
    {"Agent", BuildAgentModel},
    {"Guard", BuildGuardModel},
    {"Walker", BuildWalkerModel},
    {"Spinner", BuildSpinnerModel},
    {"Interceptor", BuildInterceptorModel},
    {"Marksman", BuildMarksmanModel},
    {"Crate", BuildCrateModel},
    {"Door", BuildDoorModel},
    {"KeyDoor", BuildKeyDoorModel},
    {"LockDoor", BuildLockDoorModel},
    {"DoorFrame", BuildDoorFrameModel},
    {"DoorSill", BuildDoorSillModel},
    {"Key", BuildKeyModel},
    {"Briefcase", BuildBriefcaseModel},
    {"Lockpick", BuildLockpickModel},
    {"Timer", BuildTimerModel},
    {"Rifle", BuildRifleModel},
    {"SniperRay", BuildSniperRayModel},
    {"CompassArrow", BuildCompassArrowModel},
    {"SecurityCamera", BuildSecurityCameraModel},
    {"ViewCone", BuildViewConeModel},
    {"Terminal", BuildTerminalModel},
    {"HintMarker", BuildHintMarkerModel},
    {"DangerMark", BuildDangerMarkModel},
    {"CameraEyeMark", BuildCameraEyeMarkModel},
    {"DangerLine", BuildDangerLineModel},
    {"Ghost", BuildGhostModel},
    {"SniperMark1", [] { return BuildSniperMarkModel(1); }},
    {"SniperMark2", [] { return BuildSniperMarkModel(2); }},
    {"SniperMark3", [] { return BuildSniperMarkModel(3); }},
};

}  // namespace

void AddBoardModels(engine::MeshLibrary& library) {
  for (const NamedModel& model : kModels) library.Add(model.name, model.build);
}

std::optional<MeshData> BuildBoardModel(std::string_view name) {
  for (const NamedModel& model : kModels) {
    if (model.name == name) return model.build();
  }
  return std::nullopt;
}

const std::vector<std::string_view>& ModelNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const NamedModel& model : kModels) all.push_back(model.name);
    return all;
  }();
  return names;
}

}  // namespace game
