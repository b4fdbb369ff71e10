// The build tells the runner where it puts the compiled levels; the sources are in the data folder.
#include "apps/sim/LevelFiles.h"

#include <filesystem>

#include "engine/scene/DataPaths.h"

namespace sim {

engine::SceneManagerSettings LevelFiles::SceneFolders(const std::string& dataFolder) {
  engine::SceneManagerSettings settings;
  std::error_code failed;
  // A data folder may hold no scenes of its own: the levels are all compiled.
  const std::string ownScenes = dataFolder + "/scenes";
  if (std::filesystem::is_directory(ownScenes, failed)) settings.sceneFolders.push_back(ownScenes);
  settings.sceneFolders.push_back(CompiledFolder());
  return settings;
}

std::string LevelFiles::CompiledFolder() { return SIDESTEP_LEVELS_FOLDER; }

std::string LevelFiles::SourceOf(const std::string& dataFolder, const std::string& key) {
  if (!engine::DataPaths::IsPlainName(key)) return "";
  const std::string source = dataFolder + "/levels/" + key + ".level";
  std::error_code failed;
  return std::filesystem::is_regular_file(source, failed) ? source : "";
}

}  // namespace sim
