// Level keys are the chapter digit, "_" and the level's index: "1_5" is followed by "1_6", or by
// "2_0" when chapter 1 has no seventh level. The build tells the game where it puts the compiled
// levels; the sources are in the data folder.
#include "game/session/LevelCatalog.h"

#include <charconv>
#include <filesystem>

#include "engine/scene/DataPaths.h"

namespace game {
namespace {

// Splits "C_I" into its chapter and index; false for a key of any other form.
bool SplitKey(const std::string& key, int& chapter, int& index) {
  const size_t underscore = key.find('_');
  if (underscore == std::string::npos) return false;
  const char* begin = key.data();
  const char* middle = begin + underscore;
  const char* end = begin + key.size();
  const auto [chapterEnd, chapterError] = std::from_chars(begin, middle, chapter);
  const auto [indexEnd, indexError] = std::from_chars(middle + 1, end, index);
  return chapterError == std::errc() && chapterEnd == middle && indexError == std::errc() && indexEnd == end;
}

std::string KeyOf(int chapter, int index) { return std::to_string(chapter) + "_" + std::to_string(index); }

}  // namespace

engine::SceneManagerSettings LevelCatalog::SceneFolders(const std::string& dataFolder) {
  engine::SceneManagerSettings settings;
  std::error_code failed;
  // A data folder may hold no scenes of its own: the levels are all compiled.
  const std::string ownScenes = dataFolder + "/scenes";
  if (std::filesystem::is_directory(ownScenes, failed)) settings.sceneFolders.push_back(ownScenes);
  settings.sceneFolders.emplace_back(SIDESTEP_LEVELS_FOLDER);
  return settings;
}

std::string LevelCatalog::CompiledFolder() { return SIDESTEP_LEVELS_FOLDER; }

std::string LevelCatalog::SourceOf(const std::string& dataFolder, const std::string& key) {
  if (!engine::DataPaths::IsPlainName(key)) return "";
  const std::string source = dataFolder + "/levels/" + key + ".level";
  std::error_code failed;
  return std::filesystem::is_regular_file(source, failed) ? source : "";
}

std::string LevelCatalog::NextLevel(const engine::SceneManager& scenes, const std::string& key) {
  int chapter = 0;
  int index = 0;
  if (!SplitKey(key, chapter, index)) return "";
  if (scenes.HasScene(KeyOf(chapter, index + 1))) return KeyOf(chapter, index + 1);
  if (scenes.HasScene(KeyOf(chapter + 1, 0))) return KeyOf(chapter + 1, 0);
  return "";
}

}  // namespace game
