// What a player of the level can see of it at one moment: the board's nodes and links, the doors,
// the items still lying and those taken, the agent, the enemies with the nodes they watch, the
// goal, whose turn it is, the level's phase and the board's counters. The runner writes it into
// its final JSON; the terminal player draws it; a saved play carries its hash (StateHash).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/common/AidsState.h"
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
  std::string kind;  // an enemy's: "guard", "walker", "spinner" or "interceptor"; "" for the agent
  std::optional<BoardPoint> node;  // the node it stands on; none while it moves
  BoardPoint nearest;              // the grid point nearest to where it is now, moving or not
  std::string facing;              // "Up" (+z), "Down", "Left" (-x) or "Right"
  bool moving = false;
  bool alive = true;
  std::vector<BoardPoint> watched;  // where the agent is caught when the enemies' turn begins
  bool operator==(const PieceState&) const = default;
};

// A door on the link between its two nodes; the group says which of the board's lists holds it.
struct DoorState {
  std::string name;
  std::vector<BoardPoint> nodes;  // the two nodes whose step it blocks while closed
  bool closed = true;
  std::string group;  // "key 1", "key 2", "lock 1", "lock 2", or "" when the board lists it nowhere
  bool operator==(const DoorState&) const = default;
};

// Something the agent picks up by ending a move on its node.
struct ItemState {
  std::string kind;  // "key", "briefcase", "lockpick", "rifle" or "timer"
  BoardPoint at;
  int group = 0;  // a key's door group, 1 or 2; 0 for the other kinds
  bool taken = false;
  bool operator==(const ItemState&) const = default;
};

// A security camera: the node its current heading watches, the one its next heading will, and the
// node where ending a move now sets off its catch.
struct CameraState {
  std::string name;
  BoardPoint at;  // the grid point nearest to where it is mounted
  bool broken = false;
  std::optional<BoardPoint> catchNode;
  std::optional<BoardPoint> catchNodeTwo;
  std::vector<BoardPoint> watched;
  bool operator==(const CameraState&) const = default;
};

// A marksman off the board: its whole line of fire and the open part it covered at its last step.
struct SniperState {
  std::string name;
  BoardPoint at;  // the grid point nearest to where it stands, off the board
  std::vector<BoardPoint> line;
  std::vector<BoardPoint> watched;
  bool operator==(const SniperState&) const = default;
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
  std::vector<DoorState> doors;
  std::vector<ItemState> items;
  std::vector<BoardPoint> restricted;  // the board's restricted nodes: beside a closed door
  std::vector<CameraState> cameras;
  std::vector<SniperState> snipers;
  int lockpicks = 0;                                  // the lockpicks the agent holds
  std::vector<std::pair<std::string, int>> counters;  // the board's counters by field name
  AidsState aids;                                     // the terminal, the area and the compass
  // A cut-scene's subtitle as a player reads it, the label most in view ("" between subtitles);
  // none in a scene without subtitles.
  std::optional<std::string> subtitle;
  bool operator==(const GameState&) const = default;
};

// Reads the level of the active scene; hasLevel stays false when it has no board or game manager.
// A cut-scene's subtitle is read in any scene.
GameState ReadGameState(engine::World& world);
// The JSON form: agent, turn, phase, lost, enemies with their watched nodes, goal, doors, items,
// lockpicks, restricted nodes, cameras, snipers, counters, and the terminal, area and compass where
// the level has them (nodes, links and obstacles are left out: the scene dump has them).
engine::Value GameStateAsValue(const GameState& state);

}  // namespace sim
