// Every board piece on one small board, lit and framed for a phone held upright.
#include "apps/viewer/BoardShowcase.h"

#include <cmath>

#include "apps/viewer/ShowcaseMotion.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/look/BoardModels.h"
#include "game/look/Palette.h"

namespace viewer {
namespace {

using engine::Color;
using engine::Object;
using engine::Quaternion;
using engine::Vector3;
namespace palette = game::palette;

// Builds a fixed scene in code: a grid of nodes and links, the pieces on and beside it, a camera,
// a light, fog and a text label. Build registers the component types and installs the interface
// first, then runs the helpers, which share nothing but the world. Objects with a model come from
// Piece, and AddMotion gives some of them a ShowcaseMotion. Placements feeds both the scene and
// the list Pieces returns, so those two agree; the goal and the doors are added to each by hand
// from the same constants.
constexpr float kSpacing = 2;
constexpr int kColumns = 4;  // x = -2, 0, 2, 4
constexpr int kRows = 7;     // z = -6 ... 6
constexpr float kFirstColumn = -2;
constexpr float kFirstRow = -6;

// Links left out, so the board has a shape (and its middle stays bare): pairs of node positions.
constexpr float kMissingLinks[][4] = {
    {0, 0, 2, 0}, {-2, -6, 0, -6}, {2, 6, 4, 6}, {4, -6, 4, -4}, {-2, 2, -2, 4}};

// Links and the view cone are stretched along their local z to get their length, so they rely on
// this turning z along `direction`.
Quaternion Facing(Vector3 direction) { return Quaternion::LookRotation(direction); }

// The world keeps the object; the reference lets a caller go on to scale it or change its
// renderer. Names need not be unique: each node is called "Node".
Object& Piece(engine::World& world, const std::string& name, const std::string& model, Color color,
              Vector3 position, Quaternion rotation = Quaternion::Identity()) {
  Object& object = world.CreateObject(name);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->model = model;
  renderer->color = color;
  return object;
}

bool ShowsLinkBetween(Vector3 a, Vector3 b) {
  for (const auto& missing : kMissingLinks) {
    const Vector3 p{missing[0], 0, missing[1]};
    const Vector3 q{missing[2], 0, missing[3]};
    if ((a == p && b == q) || (a == q && b == p)) return false;
  }
  return true;
}

void BuildBoard(engine::World& world) {
  const float width = kSpacing * (kColumns - 1) + 2.6f;
  const float depth = kSpacing * (kRows - 1) + 2.6f;
  Object& board = Piece(world, "Board", "Box", palette::kBoard, {kFirstColumn + kSpacing * 1.5f, -0.15f, 0});
  board.GetTransform().SetLocalScale({width, 0.3f, depth});
  board.GetComponent<engine::MeshRenderer>()->surface = engine::MeshSurface::Plan;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vector3 node{kFirstColumn + kSpacing * static_cast<float>(column), 0,
                         kFirstRow + kSpacing * static_cast<float>(row)};
      Piece(world, "Node", "Node", palette::kNode, node);
      for (const Vector3 step : {Vector3{kSpacing, 0, 0}, Vector3{0, 0, kSpacing}}) {
        const Vector3 next = node + step;
        if (next.x > kFirstColumn + kSpacing * (kColumns - 1) || next.z > kFirstRow + kSpacing * (kRows - 1))
          continue;
        if (!ShowsLinkBetween(node, next)) continue;
        // A link runs from the rim of one disc to the rim of the next.
        constexpr float kRim = 0.42f;
        Object& link =
            Piece(world, "Link", "Link", palette::kLink, node + step.Normalized() * kRim, Facing(step));
        link.GetTransform().SetLocalScale({1, 1, kSpacing - 2 * kRim});
        link.GetComponent<engine::MeshRenderer>()->material.path = "Lines";
      }
    }
  }
}

// Call this after the object has been placed, since ShowcaseMotion takes the pose it finds in
// OnCreate as its rest pose. The amounts may be set after that, as only OnUpdate reads them.
void AddMotion(Object& object, float bob, float spin, float pulse, float push) {
  auto* motion = object.AddComponent<ShowcaseMotion>();
  motion->bob = bob;
  motion->spin = spin;
  motion->pulse = pulse;
  motion->push = push;
}

// The pieces that stand on a node, facing a board direction, with their small motions.
struct Placement {
  const char* name;  // object and model
  Color color;
  Vector3 position;
  Vector3 facing;
  float bob;
  float spin;
};

// The list is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<Placement>& Placements() {
  const Vector3 east{1, 0, 0};
  const Vector3 west{-1, 0, 0};
  const Vector3 north{0, 0, 1};
  const Vector3 south{0, 0, -1};
  // South is the camera's side, as BuildCameraAndLight puts the eye at z = -12.5; the smaller x
  // part turns the items about 27 degrees from it.
  const Vector3 item{-0.5f, 0, -1};  // items turn a little towards the camera
  static const std::vector<Placement> placements = {
      {"Agent", palette::kAgent, BoardShowcase::kAgentNode, north, 0, 0},
      {"Guard", palette::kEnemy, BoardShowcase::kGuardNode, west, 0, 0},
      {"Walker", palette::kEnemy, {-2, 0, 0}, north, 0, 0},
      {"Spinner", palette::kEnemy, {4, 0, 0}, south, 0, 0},
      {"Interceptor", palette::kEnemy, {0, 0, 2}, east, 0, 0},
      {"Marksman", palette::kEnemy, BoardShowcase::kMarksmanNode, east, 0, 0},
      {"Key", palette::kKey, {4, 0, -4}, item, 0.06f, 0},
      {"Briefcase", palette::kLightAccent, {-2, 0, -4}, item, 0.06f, 0},
      {"Lockpick", palette::kLock, {4, 0, 4}, item, 0.06f, 0},
      {"Timer", palette::kHint, {-2, 0, 2}, item, 0.06f, 0},
      {"Rifle", palette::kLightAccent, {2, 0, -6}, item, 0.06f, 0},
      {"Terminal", palette::kSurveillance, {2, 0, 4}, south, 0, 0},
      {"HintMarker", palette::kHint, {0, 0, -2}, north, 0.12f, 60},
  };
  return placements;
}

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

void BuildPieces(engine::World& world) {
  for (const Placement& placement : Placements()) {
    Object& object = Piece(world, placement.name, placement.name, placement.color, placement.position,
                           Facing(placement.facing));
    if (placement.bob > 0 || placement.spin != 0) AddMotion(object, placement.bob, placement.spin, 0, 0);
  }
  Object& goal = Piece(world, "Goal", "Goal", palette::kGoal, BoardShowcase::kGoalNode);
  AddMotion(goal, 0, 0, 0.05f, 0);
  // The compass: an arrow along every open link from the agent's node, pulsing outward.
  for (const Vector3 direction : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{-1, 0, 0}}) {
    Object& arrow = Piece(world, "CompassArrow", "CompassArrow", palette::kHint,
                          BoardShowcase::kAgentNode + direction * 0.72f, Facing(direction));
    AddMotion(arrow, 0, 0, 0, 0.12f);
  }
  // The marksman's line of fire reaches two nodes along its row.
  Object& ray = Piece(world, "SniperRay", "SniperRay", Faded(palette::kEnemy, 0.5f),
                      BoardShowcase::kMarksmanNode, Facing({1, 0, 0}));
  ray.GetTransform().SetLocalScale({1, 1, 2});
  ray.GetComponent<engine::MeshRenderer>()->surface = engine::MeshSurface::Glow;

  // A closed key door across a link, and an open lock door sunk into the floor between its posts.
  Piece(world, "KeyDoor", "KeyDoor", palette::kKey, BoardShowcase::kKeyDoor, Facing({0, 0, 1}));
  Piece(world, "DoorFrame", "DoorFrame", palette::kNode, BoardShowcase::kKeyDoor, Facing({0, 0, 1}));
  Piece(world, "LockDoor", "LockDoor", palette::kLock, BoardShowcase::kLockDoor + Vector3{0, -0.72f, 0},
        Facing({0, 0, 1}));
  Piece(world, "DoorFrame", "DoorFrame", palette::kNode, BoardShowcase::kLockDoor, Facing({0, 0, 1}));
  Piece(world, "DoorSill", "DoorSill", palette::kLock, BoardShowcase::kLockDoor, Facing({0, 0, 1}));

  // The danger: the node the guard watches, the marksman's line and the camera's eye.
  Piece(world, "DangerMark", "DangerMark", palette::kEnemy, BoardShowcase::kGuardNode + Vector3{-2, 0, 0});
  Object& line = Piece(world, "DangerLine", "DangerLine", palette::kEnemy, BoardShowcase::kMarksmanNode,
                       Facing({1, 0, 0}));
  line.GetTransform().SetLocalScale({1, 1, 4});
  for (const float step : {2.0f, 4.0f})
    Piece(world, "DangerMark", "DangerMark", palette::kEnemy, BoardShowcase::kMarksmanNode + Vector3{step, 0, 0});
  Piece(world, "CameraEyeMark", "CameraEyeMark", palette::kSurveillance, {4, 0, 2});
  // A crate between two nodes, where it keeps them apart.
  Object& crate = Piece(world, "Crate", "Crate", palette::kCrate, {-1, 0.4f, -6});
  crate.GetTransform().SetLocalScale(Vector3::One() * 0.8f);

  // A security camera on a post beside the board, and the faint cone of what it watches.
  const Vector3 post{5.1f, 0, 0.9f};
  const Vector3 watched{4, 0, 2};
  Vector3 look = watched - post;
  look.y = 0;
  Piece(world, "SecurityCamera", "SecurityCamera", palette::kSurveillance, post, Facing(look));
  const Vector3 lens = post + Vector3{0, 1.36f, 0} + look.Normalized() * 0.3f;
  const Vector3 reach = watched + Vector3{0, 0.1f, 0} - lens;
  Object& cone =
      Piece(world, "ViewCone", "ViewCone", Faded(palette::kSurveillance, 0.22f), lens, Facing(reach));
  cone.GetTransform().SetLocalScale({1.1f, 1.1f, reach.Length()});
  cone.GetComponent<engine::MeshRenderer>()->surface = engine::MeshSurface::Glow;
  cone.GetComponent<engine::MeshRenderer>()->castShadows = false;
}

void BuildCameraAndLight(engine::World& world) {
  Object& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject.AddComponent<engine::Camera>();
  camera->fieldOfView = 45;
  const Vector3 target = BoardShowcase::kBoardCentre;
  // The eye is about 20.3 units from the board's middle and looks down at some 52 degrees. Moving
  // it also changes how much fog lies over the board, since the fog begins at 18.
  const Vector3 eye = target + Vector3{0, 16.0f, -12.5f};
  cameraObject.GetTransform().SetPosition(eye);
  cameraObject.GetTransform().SetRotation(Quaternion::LookRotation(target - eye));

  Object& lightObject = world.CreateObject("Key Light");
  // The direction comes from a default LightDesc, so its numbers are not repeated here.
  lightObject.GetTransform().SetRotation(Quaternion::LookRotation(engine::LightDesc{}.direction));
  lightObject.AddComponent<engine::Light>();
  auto* fog = world.CreateObject("Fog").AddComponent<engine::Fog>();
  fog->startDistance = 18;
  fog->endDistance = 48;
}

// A rectangle filling the fractions of its parent between the anchors, inset by `inset` units.
engine::RectTransform& Stretch(Object& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                               float inset = 0) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  // The size is relative to the span between the anchors, so twice the inset comes off each axis:
  // an inset of 1 gives -2 and leaves 1 free on each side.
  rect->sizeDelta = {-2 * inset, -2 * inset};
  return *rect;
}

engine::Text& AddText(engine::World& world, Object& parent, const std::string& name,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax, const std::string& text, int size,
                      Color color) {
  Object& object = world.CreateObject(name, &parent);
  Stretch(object, anchorMin, anchorMax);
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->wrap = false;
  label->raycastTarget = false;
  return *label;
}

// The label across the top: a translucent slate panel with a light one-pixel border, a title and
// a line of Latin and Cyrillic, laid out for a phone held upright and scaled with the screen.
void BuildLabel(engine::World& world, const std::string& line) {
  Object& canvasObject = world.CreateObject("Label Canvas");
  canvasObject.AddComponent<engine::RectTransform>();
  canvasObject.AddComponent<engine::Canvas>();
  auto* scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  // A square reference with Expand scales by the screen's short side, upright or on its side.
  scaler->referenceResolution = {360, 360};
  // A 720 by 1280 screen gives a factor of 720 / 360 = 2 and a canvas of 360 by 640 units; on its
  // side the factor is still 2.
  scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
  Object& border = world.CreateObject("Label Border", &canvasObject);
  auto& borderRect = Stretch(border, {0, 1}, {1, 1});
  borderRect.pivot = {0.5f, 1};
  // The anchors span the full width but share y = 1, so -28 is taken off the width while 72 is the
  // whole height. A canvas 360 wide gives a border 332 wide with 14 free at each side, like the 14
  // above it.
  borderRect.sizeDelta = {-28, 72};
  borderRect.anchoredPosition = {0, -14};
  border.AddComponent<engine::Image>()->color = palette::kPanelBorder;
  Object& panel = world.CreateObject("Label Panel", &border);
  Stretch(panel, {0, 0}, {1, 1}, 1);
  panel.AddComponent<engine::Image>()->color = palette::kPanel;
  engine::Text& title =
      AddText(world, panel, "Label Title", {0, 0.45f}, {1, 1}, "SIDESTEP", 27, palette::kText);
  title.font = engine::DefaultFontPath(engine::FontStyle::Bold);
  AddText(world, panel, "Label Line", {0, 0.04f}, {1, 0.5f}, line, 20, palette::kHint);
}

}  // namespace

void BoardShowcase::Build(engine::World& world, const std::string& label) {
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  RegisterViewerTypes(engine::TypeRegistry::Instance());
  game::AddBoardModels(engine::MeshLibrary::Instance());
  engine::InstallUi(world);
  BuildCameraAndLight(world);
  BuildBoard(world);
  BuildPieces(world);
  BuildLabel(world, label);
}

// Needs no world, as it reads the same constants the scene is built from: 13 placements, the goal
// and two doors, 16 in all. The lock door is given at floor height, 0.72 above its sunken object.
// Arrows, ray, door frames and the security camera are not listed.
std::vector<ShowcasePiece> BoardShowcase::Pieces() {
  std::vector<ShowcasePiece> pieces;
  for (const Placement& placement : Placements()) pieces.push_back({placement.name, placement.position});
  pieces.push_back({"Goal", kGoalNode});
  pieces.push_back({"KeyDoor", kKeyDoor});
  pieces.push_back({"LockDoor", kLockDoor});
  return pieces;
}

}  // namespace viewer
