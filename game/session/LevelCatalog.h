// Where the game finds its levels and in what order they come: the compiled scenes the build writes
// beside the data folder's own scenes, the level sources they are compiled from, and the level
// that follows a level key.
#pragma once

#include <string>

#include "engine/scene/SceneManager.h"

namespace game {

class LevelCatalog {
 public:
  // The data folder's own scenes/ (when it has one) first, then the build's compiled levels.
  static engine::SceneManagerSettings SceneFolders(const std::string& dataFolder);
  // The folder the build writes compiled levels to.
  static std::string CompiledFolder();
  // The source of a level key in the data folder, <data>/levels/<key>.level; "" when it has none.
  static std::string SourceOf(const std::string& dataFolder, const std::string& key);
  // The level after `key`: the next index of its chapter, else the first level of the next
  // chapter; "" when the scene manager ships neither.
  static std::string NextLevel(const engine::SceneManager& scenes, const std::string& key);
};

}  // namespace game
