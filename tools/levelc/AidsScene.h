// Writes the level aids into a level's scene: the terminal's model and panel with its keypad
// settings, the board's terminal fields, and the area boxes with the areas manager's fields.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelSource.h"

namespace levelc {

// What the aids refer to in the rest of the scene.
struct AidsSceneRefs {
  int board = 0;       // the board's object id
  int levelCamera = 0;  // the level camera rig's object id, which carries its views
  int agent = 0;       // the agent's object id
  int firstArea = 0;   // the first area box's object id; the others follow
  std::function<nlohmann::ordered_json(GridPoint)> nodeRef;  // a reference to a node's Node component
};

class AidsScene {
 public:
  // Object ids of the terminal's model and its panel, beside the fixed ids of LevelScene.
  static constexpr int kTerminalModelId = 30;
  static constexpr int kTerminalPanelId = 31;
  // The keypad and target buttons of the TerminalPanel template.
  static constexpr int kPanelTargets = 6;
  static constexpr int kPanelKeys = 11;

  // The board's terminal node, panel and flag.
  static void AddTerminalFields(const LevelSource& level, const AidsSceneRefs& refs, nlohmann::ordered_json& fields);
  // The terminal's model on its node and its panel, sized to the level's settings.
  static void AddTerminalObjects(const LevelSource& level, const AidsSceneRefs& refs, nlohmann::ordered_json& objects);
  // The areas manager's partners and inversion flags.
  static nlohmann::ordered_json AreasManagerFields(const LevelSource& level, const AidsSceneRefs& refs);
  // One tagged box volume per area entry.
  static void AddAreaObjects(const LevelSource& level, const AidsSceneRefs& refs, nlohmann::ordered_json& objects);
};

}  // namespace levelc
