// The cut-scene's board, pieces and camera, eased from key to key.
#include "tools/cutscene/CutsceneStage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/look/BoardModels.h"
#include "game/look/Palette.h"

namespace cutscene {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kRim = 0.42f;  // a link runs from the rim of one node's disc to the next
// The board's size and the links' length are worked out from this, while the nodes stand where
// Script::NodePosition puts them, so both must use the same distance or the links miss the discs.
constexpr float kSpacing = 2;

engine::Object& Model(engine::World& world, const char* name, const std::string& model, engine::Color color,
                      Vector3 position) {
  engine::Object& object = world.CreateObject(name);
  object.GetTransform().SetPosition(position);
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->model = model;
  renderer->color = color;
  return object;
}

// Eases in and out between keys, so pieces step from node to node as the game's tweens do.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// The keyed value at `time`: the pair of keys around it and how far between them.
template <class Get>
Vector3 Between(const std::vector<Key>& keys, double time, Get get, Vector3* heading = nullptr) {
  // The first key's value holds up to its time. The list must have at least one key, since front()
  // of an empty vector is undefined.
  if (time <= keys.front().at) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The first key not yet passed ends the pair. A time equal to a key's gives that key's own
    // value, and two keys at one time make a jump: the earlier ends one leg and the later starts
    // the next.
    if (time > keys[i].at) continue;
    const double span = keys[i].at - keys[i - 1].at;
    // With keys at 2 and 4 seconds, 2.5 is a quarter of the way, and Smooth(0.25) = 0.0625 * 2.5 =
    // 0.156, so the piece has barely set off.
    const double t = span > 0 ? Smooth((time - keys[i - 1].at) / span) : 1.0;
    const Vector3 from = get(keys[i - 1]);
    const Vector3 to = get(keys[i]);
    // The heading is the whole leg, not the eased step so far, so it is steady even where the
    // easing hardly moves. Outside the keyed times it is left as the caller set it.
    if (heading != nullptr) *heading = to - from;
    return from + (to - from) * static_cast<float>(t);
  }
  return get(keys.back());
}

}  // namespace

// The builders read m_script, so it is moved in before they run. They only create the objects;
// pieces and camera get their places from the first Pose.
Stage::Stage(engine::World& world, Script script) : m_world(world), m_script(std::move(script)) {
  BuildBoard();
  BuildPieces();
  BuildCamera();
}

void Stage::BuildBoard() {
  // Five columns give 2 * 4 + 2.6 = 10.6, so the board reaches 1.3 past the outer nodes on each
  // side.
  const float width = kSpacing * static_cast<float>(m_script.columns - 1) + 2.6f;
  const float depth = kSpacing * static_cast<float>(m_script.rows - 1) + 2.6f;
  engine::Object& board = Model(m_world, "Board", "Box", game::palette::kBoard, {0, -0.15f, 0});
  board.GetTransform().SetLocalScale({width, 0.3f, depth});
  board.GetComponent<engine::MeshRenderer>()->surface = engine::MeshSurface::Plan;
  for (int row = 0; row < m_script.rows; ++row) {
    for (int column = 0; column < m_script.columns; ++column) {
      const Vector3 node = m_script.NodePosition(static_cast<float>(column), static_cast<float>(row));
      Model(m_world, "Node", "Node", game::palette::kNode, node);
      // Each node links only to the next column and the next row, so no pair is joined twice: a 5
      // by 3 board gets 12 + 10 = 22 links.
      for (const Vector3 step : {Vector3{kSpacing, 0, 0}, Vector3{0, 0, kSpacing}}) {
        const bool inside = step.x > 0 ? column + 1 < m_script.columns : row + 1 < m_script.rows;
        if (!inside) continue;
        engine::Object& link =
            Model(m_world, "Link", "Link", game::palette::kLink, node + step.Normalized() * kRim);
        link.GetTransform().SetRotation(Quaternion::LookRotation(step));
        // The link starts 0.42 from its node and is scaled to 2 - 0.84 = 1.16, which ends it at
        // 1.58, the rim of the next disc.
        link.GetTransform().SetLocalScale({1, 1, kSpacing - 2 * kRim});
        link.GetComponent<engine::MeshRenderer>()->material.path = "Lines";
      }
    }
  }
}

void Stage::BuildPieces() {
  for (const Piece& piece : m_script.pieces) {
    // One object and one yaw are added per piece, keeping both lists in step with m_script.pieces;
    // PosePiece uses a single index for all three.
    m_pieces.emplace_back(&Model(m_world, "Piece", piece.model, piece.color, {}));
    m_yaw.push_back(0);
  }
}

void Stage::BuildCamera() {
  engine::Object& cameraObject = m_world.CreateObject("Main Camera");
  cameraObject.SetTag(engine::Camera::kMainCameraTag);
  cameraObject.AddComponent<engine::Camera>()->fieldOfView = 45;
  m_camera = &cameraObject;
  engine::Object& lightObject = m_world.CreateObject("Key Light");
  lightObject.GetTransform().SetRotation(Quaternion::LookRotation(engine::LightDesc{}.direction));
  lightObject.AddComponent<engine::Light>();
  auto* fog = m_world.CreateObject("Fog").AddComponent<engine::Fog>();
  fog->startDistance = 18;
  fog->endDistance = 48;
}

// The heading kept in m_yaw comes from earlier calls, so a piece resting after its last key faces
// rightly only if an earlier call posed it on its final leg. Pose times should therefore run
// forward in small steps.
void Stage::PosePiece(std::size_t index, double time) {
  const Piece& piece = m_script.pieces[index];
  engine::Object* object = m_pieces[index].Get();
  if (object == nullptr) return;
  // The piece is gone from vanishAt itself onwards. SetActive is called either way, so posing an
  // earlier time brings it back.
  const bool gone = piece.vanishAt >= 0 && time >= piece.vanishAt;
  object->SetActive(!gone);
  if (gone) return;
  Vector3 heading;
  // A key's value holds the column in x and the row in z. Each end is turned into a world position
  // before easing, so the heading is in world units too.
  const Vector3 position = Between(
      piece.path, time, [this](const Key& key) { return m_script.NodePosition(key.value.x, key.value.z); },
      &heading);
  // A piece faces the way it walks; one standing keeps its last heading.
  if (heading.Length() > 1e-3f) m_yaw[index] = std::atan2(heading.x, heading.z) * 180.0f / 3.14159265f;
  // The spin is taken from the time and never added to m_yaw, so it doesn't depend on the picture
  // rate: 90 degrees per second at 2.5 seconds turns the piece by 225.
  const float yaw = m_yaw[index] + piece.spin * static_cast<float>(time);
  object->GetTransform().SetPosition(position + Vector3{0, game::kNodeTop, 0});
  object->GetTransform().SetRotation(Quaternion::Euler({0, yaw, 0}));
}

void Stage::Pose(double time) {
  for (std::size_t i = 0; i < m_pieces.size(); ++i) PosePiece(i, time);
  // Eye and target are eased over the same keys with the same fraction, so they move in step. The
  // script needs at least one camera key.
  const Vector3 eye = Between(m_script.camera, time, [](const Key& key) { return key.value; });
  const Vector3 look = Between(m_script.camera, time, [](const Key& key) { return key.look; });
  engine::Transform& camera = m_camera->GetTransform();
  camera.SetPosition(eye);
  camera.SetRotation(Quaternion::LookRotation(look - eye));
}

}  // namespace cutscene
