// Reading the level's visible state from the running scene.
#include "apps/sim/GameState.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/Obstacle.h"
#include "game/board/PlayerMover.h"
#include "game/enemies/EnemyMover.h"

namespace sim {
namespace {

// Copies what can be seen of a running level into plain values and turns that copy into JSON.
// ReadGameState looks up the board and the game manager, then walks the world's components and the
// board's fields, using the helpers to build one part of the state at a time. Coordinates are
// rounded to whole units on the way in, so points can be compared exactly later on. The result
// holds no pointers into the world, and GameStateAsValue works from it alone, without reading the
// scene again.
BoardPoint PointOf(engine::Vector2 coordinate) {
  return {static_cast<int>(std::lround(coordinate.x)), static_cast<int>(std::lround(coordinate.y))};
}

// The floor is the x-z plane, so the height is dropped; in the Vector2 form above, y plays the
// part of z.
BoardPoint PointOf(engine::Vector3 position) {
  return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.z))};
}

// The nearest grid point of the board: nodes sit on even units.
BoardPoint NearestGridPoint(engine::Vector3 position) {
  auto snap = [](float value) { return static_cast<int>(std::lround(value / game::Board::spacing)) * game::Board::spacing; };
  return {snap(position.x), snap(position.z)};
}

// The floor direction the piece looks along, by its largest component.
std::string FacingOf(const engine::Transform& transform) {
  const engine::Vector3 forward = transform.Forward();
  // The comparison is strict, so an exact diagonal is decided by z: a forward of (1, 0, 1) reads
  // as "Up".
  if (std::fabs(forward.x) > std::fabs(forward.z)) return forward.x > 0 ? "Right" : "Left";
  return forward.z >= 0 ? "Up" : "Down";
}

// Reads what the agent and the guards have in common. The alive flag keeps its default of true and
// the watched list stays empty; ReadGameState fills those in for guards.
PieceState ReadPiece(const game::Mover& mover, const game::Board& board) {
  PieceState piece;
  piece.name = mover.GetObject().Name();
  piece.moving = mover.isMoving;
  const engine::Vector3 position = mover.GetTransform().Position();
  piece.nearest = NearestGridPoint(position);
  piece.facing = FacingOf(mover.GetTransform());
  // The node is looked up only for a piece at rest. It stays empty while the piece moves, and also
  // when the board finds no node at its position.
  if (!piece.moving) {
    if (game::Node* node = board.FindNodeAt(position)) piece.node = PointOf(node->Coordinate());
  }
  return piece;
}

std::string PhaseOf(const game::GameManager& manager, const game::Board& board) {
  // The tests run from the latest phase to the earliest, because a won level still counts as
  // playing until it has finished. Testing "playing" first would hide the win. A loss is not
  // looked at here; it travels in its own flag.
  if (manager.HasLevelFinished()) return "finished";
  // The end phase marks the level complete as it begins, and it begins only with a win.
  if (board.statsIsLvlCompete == 1 && manager.IsGamePlaying()) return "won";
  if (manager.IsGamePlaying()) return "playing";
  if (manager.HasLevelStarted()) return "started";
  return "set-up";
}

std::vector<std::pair<std::string, int>> CountersOf(const game::Board& board) {
  // These names are also lookup keys: the board view finds its move count by "moveCounts", and the
  // JSON uses each name as a field. Renaming the first one here alone would make the screen show 0
  // moves.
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

engine::Value PointValue(const std::optional<BoardPoint>& point) {
  // A point becomes an array of x, then z. A missing one becomes a default Value, so its field is
  // still present in the output.
  return point ? engine::Value::array({point->x, point->z}) : engine::Value();
}

engine::Value PieceValue(const PieceState& piece) {
  engine::Value value = {{"name", piece.name},       {"node", PointValue(piece.node)}, {"facing", piece.facing},
                         {"moving", piece.moving}};
  return value;
}

}  // namespace

GameState ReadGameState(engine::World& world) {
  GameState state;
  game::Board* board = world.FindComponent<game::Board>();
  game::GameManager* manager = world.FindComponent<game::GameManager>();
  if (board == nullptr || manager == nullptr) return state;
  state.hasLevel = true;
  state.turn = manager->CurrentTurn() == game::Turn::Player ? "Player" : "Enemy";
  state.phase = PhaseOf(*manager, *board);
  state.lost = manager->HasLost();
  if (game::PlayerMover* agent = world.FindComponent<game::PlayerMover>()) {
    state.agent = ReadPiece(*agent, *board);
    // The board's own record of the agent's node, once it has one, is what wins the level.
    if (game::Node* node = board->PlayerNode(); node != nullptr && !agent->isMoving) {
      state.agent->node = PointOf(node->Coordinate());
    }
  }
  for (game::EnemyManager* enemy : world.FindComponents<game::EnemyManager>()) {
    game::EnemyMover* mover = enemy->GetEnemyMover();
    if (mover == nullptr) continue;
    PieceState piece = ReadPiece(*mover, *board);
    piece.alive = !enemy->IsDead();
    // A guard taken down is put away off the board once it has sunk; it is shown down on the node
    // where it fell, where the board still lists it.
    if (game::Node* fell = mover->CurrentNode(); !piece.alive && fell != nullptr) {
      piece.node = PointOf(fell->Coordinate());
      piece.nearest = *piece.node;
    }
    state.enemies.push_back(std::move(piece));
  }
  // The goal marker goes up on the goal node when the level starts; the node is marked before.
  for (game::Node* node : world.FindComponents<game::Node>()) {
    NodeState drawn{PointOf(node->Coordinate()), node->IsInitialized(), node->isLevelGoal, {}};
    for (const engine::Ref<game::Node>& linked : node->LinkedNodes()) {
      if (linked) drawn.links.push_back(PointOf(linked->Coordinate()));
    }
    if (drawn.goal && !state.goal) state.goal = drawn.at;
    state.nodes.push_back(std::move(drawn));
  }
  for (game::Obstacle* obstacle : world.FindComponents<game::Obstacle>()) {
    state.obstacles.push_back(PointOf(obstacle->GetTransform().Position()));
  }
  state.counters = CountersOf(*board);
  return state;
}

engine::Value GameStateAsValue(const GameState& state) {
  if (!state.hasLevel) return engine::Value();
  engine::Value enemies = engine::Value::array();
  for (const PieceState& enemy : state.enemies) {
    engine::Value value = PieceValue(enemy);
    value["alive"] = enemy.alive;
    enemies.push_back(std::move(value));
  }
  engine::Value counters = engine::Value::object();
  for (const auto& [name, count] : state.counters) counters[name] = count;
  return {{"agent", state.agent ? PieceValue(*state.agent) : engine::Value()},
          {"turn", state.turn},
          {"phase", state.phase},
          {"lost", state.lost},
          {"enemies", std::move(enemies)},
          {"goal", PointValue(state.goal)},
          {"counters", std::move(counters)}};
}

}  // namespace sim
