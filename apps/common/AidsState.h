// What a player sees of the level aids: the terminal's minigame (its targets, keypad, countdown,
// status line and result), the board area the agent stands in with its control inversion, and the
// compass arrows shown around the agent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class World;
}  // namespace engine

namespace sim {

struct TerminalState {
  int x = 0;  // the terminal's node, in world units on the floor
  int z = 0;
  bool open = false;             // the panel is on screen
  bool used = false;             // the panel has opened: a level opens it once
  std::vector<std::string> targets;  // the target row's labels still showing, in order
  std::vector<std::string> keys;     // the keypad's labels, in order ("" for a hidden key)
  bool keysEnabled = true;           // the keypad takes presses
  int matched = 0;
  float timer = 0;
  std::string status;  // the status line
  std::string result;  // "", "won" or "lost"
  bool operator==(const TerminalState&) const = default;
};

struct AreaState {
  int area = 0;  // 1 to 5, or 0 where the agent's node lies in no area (or before they fill)
  bool inverted = false;
  bool operator==(const AreaState&) const = default;
};

struct AidsState {
  std::optional<TerminalState> terminal;  // none when the level has no terminal
  std::optional<AreaState> area;          // none when the level has no areas manager with areas
  bool hasCompass = false;
  std::vector<std::string> compass;  // the shown arrows' directions: "Right", "Left", "Up", "Down"
  bool operator==(const AidsState&) const = default;
};

AidsState ReadAidsState(engine::World& world);
// Adds "terminal", "area" and "compass" to a state's JSON where the level has them.
void AddAidsValue(const AidsState& state, engine::Value& value);
// The terminal player's lines for them: the open terminal with its targets, numbered keys,
// countdown and status; the area and its inversion; the compass's arrows.
std::vector<std::string> AidsLines(const AidsState& state);

}  // namespace sim
