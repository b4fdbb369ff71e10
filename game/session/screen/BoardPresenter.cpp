// Board models, camera and light for a level whose scene holds only the game's logic.
#include "game/session/screen/BoardPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateLink.h"
#include "game/board/Link.h"
#include "game/board/Node.h"
#include "game/board/Obstacle.h"
#include "game/board/PlayerMover.h"
#include "game/camera/BoardFraming.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/EnemySniper.h"
#include "game/enemies/Ghost.h"
#include "game/enemies/MovementType.h"
#include "game/look/DangerMarks.h"
#include "game/look/DoorLooks.h"
#include "game/look/SniperMarks.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Quaternion;
using engine::Vector3;
namespace palette = game::palette;

using engine::kPi;
// The camera looks down at the board at this slope (height over distance back), as the viewer does.
constexpr Vector3 kViewOffset{0, 16.0f, -12.5f};
constexpr float kFieldOfView = 45;
// Room left around the outermost nodes, in world units.
constexpr float kFrameMargin = 1.6f;
constexpr float kSlabMargin = 1.3f;
constexpr float kSlabThickness = 0.3f;

bool IsDressed(const Object& object) {
  for (const auto& child : object.Children()) {
    if (child->Name() == BoardPresenter::kLookName) return true;
  }
  return false;
}

// Adds the model on a child of `host`, so the host's own scale and motion carry it.
engine::MeshRenderer& Dress(engine::World& world, Object& host, std::string_view model, Color color) {
  Object& look = world.CreateObject(BoardPresenter::kLookName, &host);
  auto* renderer = look.AddComponent<engine::MeshRenderer>();
  renderer->model = std::string(model);
  renderer->color = color;
  return *renderer;
}

struct Bounds {
  Vector3 min;
  Vector3 max;
  bool empty = true;

  void Add(Vector3 point) {
    min = empty ? point : Vector3{std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = empty ? point : Vector3{std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    empty = false;
  }
  Vector3 Centre() const { return (min + max) * 0.5f; }
};

void DressNodes(engine::World& world, Bounds& bounds) {
  for (game::Node* node : world.FindComponents<game::Node>()) {
    bounds.Add(node->GetTransform().Position());
    Object& object = node->GetObject();
    if (node->isLevelGoal && !IsDressed(object)) Dress(world, object, "Goal", palette::kGoal);
    // The disc sits on the node's geometry, so it grows into view as the node is revealed; it undoes
    // the geometry's grown scale, so a revealed node's disc is one unit across.
    Object* geometry = node->geometry.Get();
    Object& host = geometry != nullptr ? *geometry : object;
    if (IsDressed(host) || (&host == &object && node->isLevelGoal)) continue;
    engine::MeshRenderer& disc = Dress(world, host, "Node", palette::kNode);
    if (geometry != nullptr) disc.GetTransform().SetLocalScale(Vector3::One() / game::Node::kGrownScale);
  }
}

void DressLinks(engine::World& world) {
  for (game::Link* link : world.FindComponents<game::Link>()) {
    if (IsDressed(link->GetObject())) continue;
    engine::MeshRenderer& bar = Dress(world, link->GetObject(), "Link", palette::kLink);
    bar.material.path = "Lines";
    // The game's bar is lineThickness wide; the model is already as thin as a link should look.
    if (link->lineThickness > 0) bar.GetTransform().SetLocalScale({1 / link->lineThickness, 1, 1});
  }
}

void DressPieces(engine::World& world) {
  for (game::PlayerMover* agent : world.FindComponents<game::PlayerMover>()) {
    if (!IsDressed(agent->GetObject())) Dress(world, agent->GetObject(), "Agent", palette::kAgent);
  }
  for (game::EnemyMover* enemy : world.FindComponents<game::EnemyMover>()) {
    if (IsDressed(enemy->GetObject())) continue;
    Dress(world, enemy->GetObject(), BoardPresenter::EnemyModel(static_cast<int>(enemy->movementType)),
          palette::kEnemy);
  }
  // A marksman stands at its post facing its line, with its ray reaching along the line.
  for (game::EnemySniper* sniper : world.FindComponents<game::EnemySniper>()) {
    if (!IsDressed(sniper->GetObject())) Dress(world, sniper->GetObject(), "Marksman", palette::kEnemy);
    Object* ray = sniper->sniperRay.Get();
    if (ray != nullptr && !IsDressed(*ray)) {
      engine::MeshRenderer& beam = Dress(world, *ray, "SniperRay", palette::kEnemy);
      beam.surface = engine::MeshSurface::Glow;
      beam.castShadows = false;
    }
  }
  // The dialogue's ghost walks in front of the board and turns to face the player as it talks.
  for (game::Ghost* ghost : world.FindComponents<game::Ghost>()) {
    if (IsDressed(ghost->GetObject())) continue;
    Dress(world, ghost->GetObject(), "Ghost", palette::kHint).GetTransform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
  }
  for (game::EnemyCamera* camera : world.FindComponents<game::EnemyCamera>()) {
    if (!IsDressed(camera->GetObject())) Dress(world, camera->GetObject(), "SecurityCamera", palette::kSurveillance);
  }
  for (game::Obstacle* obstacle : world.FindComponents<game::Obstacle>()) {
    Object& object = obstacle->GetObject();
    if (IsDressed(object)) continue;
    // A crate filling most of the obstacle's collider, standing on the board.
    const auto* collider = object.GetComponent<engine::BoxCollider>();
    const Vector3 size = collider != nullptr ? collider->size * 0.8f : Vector3{0.8f, 0.8f, 0.8f};
    engine::MeshRenderer& crate = Dress(world, object, "Crate", palette::kCrate);
    crate.GetTransform().SetLocalScale(size);
    crate.GetTransform().SetLocalPosition({0, size.y / 2, 0});
  }
}

// Keys, briefcases, timers, lockpicks, the hint marker, the compass arrows and the terminal by
// the template they were made from; doors show their state (DoorLooks).
void DressItems(engine::World& world) {
  struct ItemLook {
    std::string_view templateName;
    std::string_view model;
    Color color;
  };
  static constexpr ItemLook kItems[] = {{"Key", "Key", palette::kKey},
                                        {"Briefcase", "Briefcase", palette::kLightAccent},
                                        {"Timer", "Timer", palette::kLightAccent},
                                        {"Lockpick", "Lockpick", palette::kLock},
                                        {"HintMarker", "Sphere", palette::kHint},
                                        {"CompassArrow", "CompassArrow", palette::kHint},
                                        {"Terminal", "Terminal", palette::kSurveillance}};
  for (engine::TemplateLink* link : world.FindComponents<engine::TemplateLink>()) {
    for (const ItemLook& item : kItems) {
      if (link->templateName != item.templateName || IsDressed(link->GetObject())) continue;
      Dress(world, link->GetObject(), item.model, item.color);
    }
  }
}

void AddSlab(engine::World& world, const Bounds& bounds) {
  Object& slab = world.CreateObject("Board Slab");
  const Vector3 centre = bounds.Centre();
  slab.GetTransform().SetPosition({centre.x, -kSlabThickness / 2, centre.z});
  slab.GetTransform().SetLocalScale({bounds.max.x - bounds.min.x + 2 * kSlabMargin, kSlabThickness,
                                     bounds.max.z - bounds.min.z + 2 * kSlabMargin});
  auto* renderer = slab.AddComponent<engine::MeshRenderer>();
  renderer->model = "Box";
  renderer->color = palette::kBoard;
  renderer->surface = engine::MeshSurface::Plan;
}

// A camera looking down at the board from above and in front, far enough back that a circle round
// every node fits the narrower of the picture's two fields of view.
void AddCamera(engine::World& world, const Bounds& bounds, float aspect) {
  Object& object = world.CreateObject("Main Camera");
  object.SetTag(engine::Camera::kMainCameraTag);
  auto* camera = object.AddComponent<engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  const float radius = (bounds.max - bounds.min).Length() / 2 + kFrameMargin;
  const float halfVertical = kFieldOfView / 2 * kPi / 180;
  const float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 0.1f));
  const float distance = radius / std::sin(std::min(halfVertical, halfHorizontal));
  const Vector3 target = bounds.Centre();
  const Vector3 eye = target + kViewOffset.Normalized() * distance;
  object.GetTransform().SetPosition(eye);
  object.GetTransform().SetRotation(Quaternion::LookRotation(target - eye));
  auto* fog = world.CreateObject("Fog").AddComponent<engine::Fog>();
  fog->startDistance = distance + radius;
  fog->endDistance = distance + 4 * radius;
}

// A level that names its viewpoint (an object tagged "MainCamera" with no camera of its own) is
// seen from there; true when it does.
bool UseLevelViewpoint(engine::World& world, const Bounds& bounds) {
  Object* viewpoint = world.FindWithTag(engine::Camera::kMainCameraTag);
  if (viewpoint == nullptr || viewpoint->GetComponent<engine::Camera>() != nullptr) return false;
  viewpoint->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  const float radius = (bounds.max - bounds.min).Length() / 2 + kFrameMargin;
  const float distance = (viewpoint->GetTransform().Position() - bounds.Centre()).Length();
  auto* fog = world.CreateObject("Fog").AddComponent<engine::Fog>();
  fog->startDistance = distance + radius;
  fog->endDistance = distance + 4 * radius;
  return true;
}

// The level camera's framing fits the board through the lens the camera has now (the settings
// may widen or narrow it).
void KeepFramingLens(engine::World& world) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (camera == nullptr) return;
  for (game::BoardFraming* framing : world.FindComponents<game::BoardFraming>()) framing->fieldOfView = camera->fieldOfView;
}

void AddLight(engine::World& world) {
  Object& object = world.CreateObject("Key Light");
  object.GetTransform().SetRotation(Quaternion::LookRotation(engine::LightDesc{}.direction));
  object.AddComponent<engine::Light>();
}

}  // namespace

void BoardPresenter::Present(engine::World& world, float aspect) {
  Bounds bounds;
  DressNodes(world, bounds);
  if (bounds.empty) return;  // no level on the board yet
  DressLinks(world);
  DressPieces(world);
  DressItems(world);
  DoorLooks::Show(world);
  DangerMarks::Show(world);
  SniperMarks::Show(world);
  if (engine::Camera::Main(world) == nullptr) {
    AddSlab(world, bounds);
    if (!UseLevelViewpoint(world, bounds)) AddCamera(world, bounds, aspect);
  }
  if (world.FindComponent<engine::Light>() == nullptr) AddLight(world);
  KeepFramingLens(world);
}

std::string_view BoardPresenter::EnemyModel(int movementType) {
  using game::MovementType;
  switch (static_cast<MovementType>(movementType)) {
    case MovementType::Patrol:
    case MovementType::LeftPatrol:
    case MovementType::RightPatrol:
      return "Walker";
    case MovementType::Spinner:
    case MovementType::NewSpinner:
    case MovementType::NewSpinner360:
      return "Spinner";
    case MovementType::Interceptor:
      return "Interceptor";
    case MovementType::Stationary:
      break;
  }
  return "Guard";
}

}  // namespace game
