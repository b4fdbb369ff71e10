// Turns a read level into the game's scene file: instances of the shared templates under
// data/templates (nodes, pieces, doors, items) with their overrides, the board and the managers
// that run the level, and the level camera's viewpoint.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelSource.h"

namespace levelc {

class LevelScene {
 public:
  // The scene file's document; every field the game reads comes from the level or a template.
  static nlohmann::ordered_json Build(const LevelSource& level);
};

}  // namespace levelc
