// Where the runner finds levels: the compiled scenes the build writes beside the data folder's own
// scenes, and the level sources they are compiled from.
#pragma once

#include <string>

#include "engine/scene/SceneManager.h"

namespace sim {

class LevelFiles {
 public:
  // The data folder's own scenes/ (when it has one) first, then the build's compiled levels.
  static engine::SceneManagerSettings SceneFolders(const std::string& dataFolder);
  // The folder the build writes compiled levels to.
  static std::string CompiledFolder();
  // The source of a level key in the data folder, <data>/levels/<key>.level; "" when it has none.
  static std::string SourceOf(const std::string& dataFolder, const std::string& key);
};

}  // namespace sim
