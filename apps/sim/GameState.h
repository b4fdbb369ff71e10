// What a player of the level can see of it at one moment: the board's nodes and links, the agent,
// the enemies, the goal, whose turn it is, the level's phase and the board's counters. The runner
// writes it into its final JSON; the terminal player draws it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class World;
}  // namespace engine

namespace sim {

// A board coordinate in world units on the floor (x, z); neighbouring nodes are two units apart.
struct BoardPoint {
  int x = 0;
  int z = 0;
  bool operator==(const BoardPoint&) const = default;
};

struct NodeState {
  BoardPoint at;
  bool revealed = false;
  bool goal = false;
  std::vector<BoardPoint> links;  // the linked neighbours: the one-step moves from this node
  bool operator==(const NodeState&) const = default;
};

struct PieceState {
  std::string name;
  std::optional<BoardPoint> node;  // the node it stands on; none while it moves
  BoardPoint nearest;              // the grid point nearest to where it is now, moving or not
  std::string facing;              // "Up" (+z), "Down", "Left" (-x) or "Right"
  bool moving = false;
  bool alive = true;
  bool operator==(const PieceState&) const = default;
};

struct GameState {
  bool hasLevel = false;  // a board and a game manager are in the scene
  std::string turn;       // "Player" or "Enemy"
  std::string phase;      // "set-up", "started", "playing", "won" or "finished"
  bool lost = false;      // an enemy caught the agent; the phase stays "playing"
  std::optional<PieceState> agent;
  std::vector<PieceState> enemies;
  std::optional<BoardPoint> goal;
  std::vector<NodeState> nodes;
  std::vector<BoardPoint> obstacles;  // rounded to whole units: between two nodes they sit on odd ones
  std::vector<std::pair<std::string, int>> counters;  // the board's counters by field name
  bool operator==(const GameState&) const = default;
};

// Reads the level of the active scene; hasLevel stays false when it has no board or game manager.
GameState ReadGameState(engine::World& world);
// The JSON form: agent, turn, phase, lost, enemies, goal and counters (the drawing details are left out).
engine::Value GameStateAsValue(const GameState& state);

}  // namespace sim
