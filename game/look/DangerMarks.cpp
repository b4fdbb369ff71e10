// Finding the watched nodes with the board's own rules and laying marks on them.
#include "game/look/DangerMarks.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/Node.h"
#include "game/enemies/EnemySensor.h"
#include "game/enemies/EnemySniper.h"
#include "game/look/Palette.h"

namespace game {
namespace {

using engine::Vector3;

// Marks count as duplicates only when both kind and position (within 0.001) agree. Two enemies
// watching one node therefore share a single mark, while a node watched by an enemy and by a
// camera gets one of each kind. A null node adds nothing.
void AddNodeMark(std::vector<DangerMarks::Mark>& marks, DangerMarks::Kind kind, const Node* node) {
  if (node == nullptr) return;
  const Vector3 at = node->GetTransform().Position();
  const bool listed = std::any_of(marks.begin(), marks.end(), [&](const DangerMarks::Mark& mark) {
    return mark.kind == kind && (mark.position - at).Length() < 1e-3f;
  });
  if (!listed) marks.push_back({kind, at, at});
}

engine::Color ColorOf(DangerMarks::Kind kind) {
  return kind == DangerMarks::Kind::Eye ? palette::kSurveillance : palette::kEnemy;
}

// Puts a mark's model where it goes: a node's mark on the node, a line stretched between its ends.
void Place(engine::Object& object, const DangerMarks::Mark& mark) {
  engine::Transform& transform = object.GetTransform();
  transform.SetPosition({mark.position.x, 0, mark.position.z});
  // Height is dropped from both ends, so a line lies flat on the board and its length is the
  // distance along the ground.
  const Vector3 span{mark.reach.x - mark.position.x, 0, mark.reach.z - mark.position.z};
  // A span near zero has no direction to look along. Resetting rotation and scale also matters for
  // node marks, since a reused object may still be stretched from drawing a line.
  if (mark.kind != DangerMarks::Kind::Line || span.Length() < 1e-4f) {
    transform.SetRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(Vector3::One());
    return;
  }
  transform.SetRotation(engine::Quaternion::LookRotation(span));
  // The line model is one unit long in z, so the scale is the distance itself: from x = 0 to x = 2
  // it turns towards +x and stretches to 2.
  transform.SetLocalScale({1, 1, span.Length()});
}

}  // namespace

std::vector<DangerMarks::Mark> DangerMarks::Find(engine::World& world) {
  std::vector<Mark> marks;
  Board* board = world.FindComponent<Board>();
  if (board == nullptr) return marks;
  // A guard taken down takes no more turns, so it watches nothing.
  for (EnemyManager* enemy : world.FindComponents<EnemyManager>()) {
    const auto* sensor = enemy->GetObject().GetComponent<EnemySensor>();
    if (sensor == nullptr || enemy->IsDead()) continue;
    for (const Node* node : sensor->WatchedNodes()) AddNodeMark(marks, Kind::Watched, node);
  }
  for (EnemySniper* sniper : world.FindComponents<EnemySniper>()) {
    Vector3 from = sniper->GetTransform().Position();
    for (const Node* node : sniper->FiringNodes()) {
      const Vector3 to = node->GetTransform().Position();
      marks.push_back({Kind::Line, from, to});
      AddNodeMark(marks, Kind::Watched, node);
      from = to;
    }
  }
  for (const int camera : {1, 2}) AddNodeMark(marks, Kind::Eye, board->CameraCatchNode(camera));
  return marks;
}

// Mark i is drawn by the root's child i. A child can change kind from one call to the next, so
// model, colour and placement are all set again each time.
void DangerMarks::Show(engine::World& world) {
  if (world.FindComponent<Board>() == nullptr) return;
  engine::Object* root = world.Find(kRootName);
  if (root == nullptr) root = &world.CreateObject(kRootName);
  const std::vector<Mark> marks = Find(world);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    engine::Object& object =
        i < root->ChildCount() ? *root->Child(i) : world.CreateObject("Danger Mark", root);
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
      renderer = object.AddComponent<engine::MeshRenderer>();
      renderer->castShadows = false;
    }
    renderer->model = std::string(ModelOf(marks[i].kind));
    renderer->color = ColorOf(marks[i].kind);
    Place(object, marks[i]);
    // An earlier call with fewer marks may have switched this object off.
    object.SetActive(true);
  }
  // Surplus objects are hidden and kept for reuse: with five children and three marks, children 3
  // and 4 go inactive.
  for (std::size_t i = marks.size(); i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
}

std::string_view DangerMarks::ModelOf(Kind kind) {
  switch (kind) {
    case Kind::Watched:
      return "DangerMark";
    case Kind::Line:
      return "DangerLine";
    case Kind::Eye:
      return "CameraEyeMark";
  }
  return "DangerMark";
}

}  // namespace game
