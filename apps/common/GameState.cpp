// Reading the level's visible state from the running scene.
#include "apps/common/GameState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/cutscene/SubtitleDisplayer.h"
#include "game/board/DoorAnimation.h"
#include "game/board/EnemyManager.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/Obstacle.h"
#include "game/board/PlayerMover.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/EnemySensor.h"
#include "game/enemies/EnemySniper.h"

namespace sim {
namespace {

// A node's coordinate is already flat, so its y becomes the point's z. The overload for world
// positions below takes z instead, because there y is the height.
BoardPoint PointOf(engine::Vector2 coordinate) {
  return {static_cast<int>(std::lround(coordinate.x)), static_cast<int>(std::lround(coordinate.y))};
}

BoardPoint PointOf(engine::Vector3 position) {
  return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.z))};
}

// The nearest grid point of the board: nodes sit on even units.
BoardPoint NearestGridPoint(engine::Vector3 position) {
  // Rounds in steps of the node spacing. With nodes two units apart, 3.2 is 1.6 steps, rounds to 2
  // and gives 4, while 2.9 is 1.45 steps and gives 2.
  auto snap = [](float value) {
    return static_cast<int>(std::lround(value / game::Board::spacing)) * game::Board::spacing;
  };
  return {snap(position.x), snap(position.z)};
}

// The floor direction the piece looks along, by its largest component.
std::string FacingOf(const engine::Transform& transform) {
  const engine::Vector3 forward = transform.Forward();
  // The comparison is strict, so an exact diagonal goes to the z axis: a forward of (0.7, 0, 0.7)
  // reads as Up. Height plays no part.
  if (std::fabs(forward.x) > std::fabs(forward.z)) return forward.x > 0 ? "Right" : "Left";
  return forward.z >= 0 ? "Up" : "Down";
}

// Fills what the agent and the enemies have in common. Kind, alive and watched keep their defaults
// here; ReadGameState sets them for enemies afterwards.
PieceState ReadPiece(const game::Mover& mover, const game::Board& board) {
  PieceState piece;
  piece.name = mover.GetObject().Name();
  piece.moving = mover.isMoving;
  const engine::Vector3 position = mover.GetTransform().Position();
  piece.nearest = NearestGridPoint(position);
  piece.facing = FacingOf(mover.GetTransform());
  // The node is looked up only for a piece at rest, so a piece in mid-step has none and callers
  // must use nearest. A resting piece with no node at its position has none either.
  if (!piece.moving) {
    if (game::Node* node = board.FindNodeAt(position)) piece.node = PointOf(node->Coordinate());
  }
  return piece;
}

// The enemy kind a player tells apart: the patrols all walk, the spinners all turn in place.
std::string KindOf(game::MovementType movement) {
  // There is no default case, so a compiler that checks enum switches can point out a new movement
  // type that has no kind yet.
  switch (movement) {
    case game::MovementType::Stationary:
      return "guard";
    case game::MovementType::Patrol:
    case game::MovementType::LeftPatrol:
    case game::MovementType::RightPatrol:
      return "walker";
    case game::MovementType::Spinner:
    case game::MovementType::NewSpinner:
    case game::MovementType::NewSpinner360:
      return "spinner";
    case game::MovementType::Interceptor:
      return "interceptor";
  }
  // Reached only by a value outside the cases above.
  return "guard";
}

// The phases are tested from the latest back to the earliest and the first match is returned. The
// test for "won" must stay above "playing", since both need IsGamePlaying and the plainer test
// would hide the win.
std::string PhaseOf(const game::GameManager& manager, const game::Board& board) {
  if (manager.HasLevelFinished()) return "finished";
  // The end phase marks the level complete as it begins, and it begins only with a win.
  if (board.statsIsLvlCompete == 1 && manager.IsGamePlaying()) return "won";
  if (manager.IsGamePlaying()) return "playing";
  if (manager.HasLevelStarted()) return "started";
  return "set-up";
}

// The names become JSON keys in GameStateAsValue and so feed the state hash; renaming, adding or
// dropping one changes the hash of the same play.
std::vector<std::pair<std::string, int>> CountersOf(const game::Board& board) {
  return {{"moveCounts", board.moveCounts},
          {"statsMoveCounts", board.statsMoveCounts},
          {"finalMoveCounts", board.finalMoveCounts},
          {"statsIsLvlCompete", board.statsIsLvlCompete},
          {"statsEnemiesKill", board.statsEnemiesKill},
          {"statsAttemptsQTE", board.statsAttemptsQTE},
          {"statsCameraAttempts", board.statsCameraAttempts},
          {"statsIsCase", board.statsIsCase},
          {"lockPicksCount", board.lockPicksCount},
          {"timerValue", board.timerValue}};
}

// Null entries are skipped, so the result can be shorter than the list and its indices need not
// match.
template <typename NodeList>
std::vector<BoardPoint> PointsOf(const NodeList& nodes) {
  std::vector<BoardPoint> points;
  for (const auto& node : nodes) {
    if (node) points.push_back(PointOf(node->Coordinate()));
  }
  return points;
}

// Carries a missing node through as an empty optional, which PointValue later writes as an empty
// Value.
std::optional<BoardPoint> PointOf(const game::Node* node) {
  if (node == nullptr) return std::nullopt;
  return PointOf(node->Coordinate());
}

bool Holds(const std::vector<engine::Ref<game::DoorAnimation>>& doors, const game::DoorAnimation* door) {
  return std::find(doors.begin(), doors.end(), door) != doors.end();
}

// The first match wins: a door in both a key list and a lock field is reported under its key.
// Doors are compared by identity, not by name.
std::string DoorGroupOf(const game::Board& board, const game::DoorAnimation* door) {
  if (Holds(board.doorsKeyOne, door)) return "key 1";
  if (Holds(board.doorsKeyTwo, door)) return "key 2";
  if (board.myDoorQTEOne == door) return "lock 1";
  if (board.myDoorQTETwo == door) return "lock 2";
  return "";
}

// The doors keep the order FindComponents returns them in. That order reaches the JSON list, so
// the state hash depends on it too.
std::vector<DoorState> DoorsOf(engine::World& world, const game::Board& board) {
  std::vector<DoorState> doors;
  for (game::DoorAnimation* door : world.FindComponents<game::DoorAnimation>()) {
    doors.push_back({door->GetObject().Name(), PointsOf(door->restrictedNodes), door->isDoorClosed,
                     DoorGroupOf(board, door)});
  }
  return doors;
}

// A key is used while its model stands below the floor; a key node with no model opens its group
// every time, so its key always lies there.
bool KeyUsed(const engine::Ref<engine::Animator>& model) {
  return model && model->GetTransform().Position().y < 0;
}

// A null node may be passed in: it is only compared, and ItemsOf drops the item afterwards.
bool IsSniperNode(const game::Board& board, const engine::Ref<game::Node>& node) {
  return std::find(board.isSniperNodes.begin(), board.isSniperNodes.end(), node) != board.isSniperNodes.end();
}

// Taken items stay in the list with their flag set, so the list keeps its length as the agent
// picks things up.
std::vector<ItemState> ItemsOf(const game::Board& board) {
  std::vector<ItemState> items;
  // A null node means the level lacks that item, so nothing is added. This lets the calls below
  // name every possible item without checking first.
  const auto add = [&items](const std::string& kind, const engine::Ref<game::Node>& node, int group,
                            bool taken) {
    if (node) items.push_back({kind, PointOf(node->Coordinate()), group, taken});
  };
  add("key", board.nodeKeyDoorOne, 1, KeyUsed(board.keyOne));
  add("key", board.nodeKeyDoorTwo, 2, KeyUsed(board.keyTwo));
  // A briefcase counts as taken once the board's case field for it tests false; its node stays set
  // and still gives the place.
  add("briefcase", board.caseNodeOne, 0, !board.caseOne);
  add("briefcase", board.caseNodeTwo, 0, !board.caseTwo);
  add("briefcase", board.caseNodeThree, 0, !board.caseThree);
  // A lockpick node never runs out: every move that ends there gives another.
  for (const engine::Ref<game::Node>& node : board.addLockpicksNodes) add("lockpick", node, 0, false);
  // A rifle is there to take while its node is still one of the unused sniper nodes.
  for (const engine::Ref<game::Node>* node :
       {&board.sniperRifleOneNode, &board.sniperRifleTwoNode, &board.sniperRifleThreeNode}) {
    add("rifle", *node, 0, !IsSniperNode(board, *node));
  }
  add("timer", board.myTimerNodeOne, 0, !board.myTimerEnabled);
  add("timer", board.myTimerNodeTwo, 0, !board.myTimerTwoEnabled);
  return items;
}

std::vector<CameraState> CamerasOf(engine::World& world, const game::Board& board) {
  std::vector<CameraState> cameras;
  for (game::EnemyCamera* camera : world.FindComponents<game::EnemyCamera>()) {
    // The values are given by position and must follow the order of CameraState's fields. A camera
    // that can no longer rotate is the one reported as broken.
    CameraState drawn{camera->GetObject().Name(),
                      NearestGridPoint(camera->GetTransform().Position()),
                      !camera->canRotate,
                      PointOf(camera->catchNode.Get()),
                      PointOf(camera->catchNodeTwo.Get()),
                      {}};
    // The board knows its cameras by slot, 1 or 2. A camera in neither field asks with slot 0, and
    // a null answer leaves its watched list empty.
    const int slot = board.myEnemyCamera == camera ? 1 : board.myEnemyCameraTwo == camera ? 2 : 0;
    if (const std::optional<BoardPoint> watched = PointOf(board.CameraCatchNode(slot))) {
      drawn.watched.push_back(*watched);
    }
    cameras.push_back(std::move(drawn));
  }
  return cameras;
}

std::vector<SniperState> SnipersOf(engine::World& world) {
  std::vector<SniperState> snipers;
  for (game::EnemySniper* sniper : world.FindComponents<game::EnemySniper>()) {
    snipers.push_back(
        {sniper->GetObject().Name(), NearestGridPoint(sniper->GetTransform().Position()),
         PointsOf(sniper->allNodes), PointsOf(sniper->FiringNodes())});
  }
  return snipers;
}

engine::Value PointValue(const std::optional<BoardPoint>& point) {
  return point ? engine::Value::array({point->x, point->z}) : engine::Value();
}

engine::Value PointsValue(const std::vector<BoardPoint>& points) {
  // Starting from an explicit array keeps an empty list an array in the JSON.
  engine::Value list = engine::Value::array();
  for (const BoardPoint& point : points) list.push_back(PointValue(point));
  return list;
}

engine::Value PieceValue(const PieceState& piece) {
  // Kind and nearest are not written, so neither reaches the JSON nor the state hash.
  engine::Value value = {{"name", piece.name},
                         {"node", PointValue(piece.node)},
                         {"facing", piece.facing},
                         {"moving", piece.moving}};
  return value;
}

engine::Value DoorsValue(const std::vector<DoorState>& doors) {
  engine::Value list = engine::Value::array();
  for (const DoorState& door : doors) {
    list.push_back({{"name", door.name},
                    {"nodes", PointsValue(door.nodes)},
                    {"closed", door.closed},
                    {"group", door.group}});
  }
  return list;
}

engine::Value ItemsValue(const std::vector<ItemState>& items) {
  engine::Value list = engine::Value::array();
  for (const ItemState& item : items) {
    engine::Value value = {{"kind", item.kind}, {"node", PointValue(item.at)}, {"taken", item.taken}};
    // Only keys open a door group, so the 0 of the other kinds is left out.
    if (item.kind == "key") value["group"] = item.group;
    list.push_back(std::move(value));
  }
  return list;
}

engine::Value CamerasValue(const std::vector<CameraState>& cameras) {
  engine::Value list = engine::Value::array();
  for (const CameraState& camera : cameras) {
    // The mounting point is not written; only the nodes the camera concerns are.
    list.push_back({{"name", camera.name},
                    {"broken", camera.broken},
                    {"catchNode", PointValue(camera.catchNode)},
                    {"catchNodeTwo", PointValue(camera.catchNodeTwo)},
                    {"watched", PointsValue(camera.watched)}});
  }
  return list;
}

engine::Value SnipersValue(const std::vector<SniperState>& snipers) {
  engine::Value list = engine::Value::array();
  for (const SniperState& sniper : snipers) {
    list.push_back({{"name", sniper.name},
                    {"line", PointsValue(sniper.line)},
                    {"watched", PointsValue(sniper.watched)}});
  }
  return list;
}

// The text of the subtitle label most in view; a label fading out under the next is half gone.
std::string ShownSubtitle(const game::SubtitleDisplayer& subtitles) {
  const engine::Text* shown = nullptr;
  for (const engine::Text* label : {subtitles.Text.Get(), subtitles.Text2.Get()}) {
    // A label at exactly half opacity still counts.
    if (label == nullptr || !label->IsActiveAndEnabled() || label->color.a < 0.5f) continue;
    // At equal opacity the first label stays. With the labels at 0.3 and 0.7 the first is already
    // skipped and the second is shown; at 0.8 and 0.6 the first is kept.
    if (shown == nullptr || label->color.a > shown->color.a) shown = label;
  }
  return shown != nullptr ? shown->GetText() : std::string();
}

}  // namespace

GameState ReadGameState(engine::World& world) {
  GameState state;
  // A world with only the board's types registered (the runner's own tests) has no cut-scenes.
  if (engine::IsRegistered<game::SubtitleDisplayer>()) {
    if (const auto* subtitles = world.FindComponent<game::SubtitleDisplayer>()) state.subtitle = ShownSubtitle(*subtitles);
  }
  game::Board* board = world.FindComponent<game::Board>();
  game::GameManager* manager = world.FindComponent<game::GameManager>();
  // The subtitle has already been read by now, so a cut-scene without a board still returns it.
  // Everything else keeps its default, and hasLevel stays false.
  if (board == nullptr || manager == nullptr) return state;
  state.hasLevel = true;
  state.turn = manager->CurrentTurn() == game::Turn::Player ? "Player" : "Enemy";
  state.phase = PhaseOf(*manager, *board);
  state.lost = manager->HasLost();
  if (game::PlayerMover* agent = world.FindComponent<game::PlayerMover>()) {
    state.agent = ReadPiece(*agent, *board);
    // The board's own record of the agent's node, once it has one, is what wins the level.
    if (game::Node* node = board->PlayerNode(); node != nullptr && !agent->isMoving) {
      // Replaces the node ReadPiece found by position. While the agent moves this is skipped, so
      // its node stays empty as the header promises.
      state.agent->node = PointOf(node->Coordinate());
    }
  }
  for (game::EnemyManager* enemy : world.FindComponents<game::EnemyManager>()) {
    const game::EnemyMover* mover = enemy->GetObject().GetComponent<game::EnemyMover>();
    // An enemy without a mover is left out of the list entirely, since its position and kind are
    // read through the mover.
    if (mover == nullptr) continue;
    PieceState piece = ReadPiece(*mover, *board);
    piece.kind = KindOf(mover->movementType);
    piece.alive = !enemy->IsDead();
    // A guard taken down is put away off the board once it has sunk; it is shown down on the node
    // where it fell, where the board still lists it.
    if (game::Node* fell = mover->CurrentNode(); !piece.alive && fell != nullptr) {
      // Overrides whatever ReadPiece found from the position, which no longer tells where the
      // guard fell. Nearest is set to match, so both fields name the same node.
      piece.node = PointOf(fell->Coordinate());
      piece.nearest = *piece.node;
    }
    // A guard taken down takes no more turns, so it watches nothing.
    const game::EnemySensor* sensor = enemy->GetObject().GetComponent<game::EnemySensor>();
    if (sensor != nullptr && piece.alive) {
      for (const game::Node* node : sensor->WatchedNodes())
        piece.watched.push_back(PointOf(node->Coordinate()));
    }
    // The piece is moved from here, so its fields must all be filled in above.
    state.enemies.push_back(std::move(piece));
  }
  // The goal marker goes up on the goal node when the level starts; the node is marked before.
  for (game::Node* node : world.FindComponents<game::Node>()) {
    // The values follow NodeState's field order: place, revealed, goal, links. Revealed comes from
    // IsInitialized, and the links are filled in by the loop below.
    NodeState drawn{PointOf(node->Coordinate()), node->IsInitialized(), node->isLevelGoal, {}};
    for (const engine::Ref<game::Node>& linked : node->LinkedNodes()) {
      if (linked) drawn.links.push_back(PointOf(linked->Coordinate()));
    }
    // The first goal node found is kept if several are marked. This must come before the move on
    // the next line, which empties drawn.
    if (drawn.goal && !state.goal) state.goal = drawn.at;
    state.nodes.push_back(std::move(drawn));
  }
  for (game::Obstacle* obstacle : world.FindComponents<game::Obstacle>()) {
    // Rounded to whole units, not snapped to the grid: an obstacle at 3, between nodes at 2 and 4,
    // would snap to 4 and appear to stand on a node.
    state.obstacles.push_back(PointOf(obstacle->GetTransform().Position()));
  }
  state.doors = DoorsOf(world, *board);
  state.items = ItemsOf(*board);
  state.restricted = PointsOf(board->RestrictedNodes());
  state.cameras = CamerasOf(world, *board);
  state.snipers = SnipersOf(world);
  state.lockpicks = board->lockPicksCount;
  state.counters = CountersOf(*board);
  state.aids = ReadAidsState(world);
  return state;
}

engine::Value GameStateAsValue(const GameState& state) {
  // Without a level the result is an empty Value, even when a subtitle was read; the subtitle is
  // not part of the JSON in any case.
  if (!state.hasLevel) return engine::Value();
  engine::Value enemies = engine::Value::array();
  for (const PieceState& enemy : state.enemies) {
    // The enemy's entry extends the common piece form, so the agent's entry has no alive or
    // watched key.
    engine::Value value = PieceValue(enemy);
    value["alive"] = enemy.alive;
    value["watched"] = PointsValue(enemy.watched);
    enemies.push_back(std::move(value));
  }
  // Made an object explicitly so that it stays one even with no counters.
  engine::Value counters = engine::Value::object();
  for (const auto& [name, count] : state.counters) counters[name] = count;
  // The enemies and counters built above are moved in and must not be used after this statement. A
  // level without an agent still gets the key, with an empty Value.
  engine::Value value = {{"agent", state.agent ? PieceValue(*state.agent) : engine::Value()},
                         {"turn", state.turn},
                         {"phase", state.phase},
                         {"lost", state.lost},
                         {"enemies", std::move(enemies)},
                         {"goal", PointValue(state.goal)},
                         {"doors", DoorsValue(state.doors)},
                         {"items", ItemsValue(state.items)},
                         {"lockpicks", state.lockpicks},
                         {"restricted", PointsValue(state.restricted)},
                         {"cameras", CamerasValue(state.cameras)},
                         {"snipers", SnipersValue(state.snipers)},
                         {"counters", std::move(counters)}};
  // Added last because it writes into the finished object, and only the keys for the aids this
  // level has.
  AddAidsValue(state.aids, value);
  return value;
}

}  // namespace sim
