// Runs the parser and the scene writer, and reads and writes the files.
#include "tools/levelc/LevelCompiler.h"

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/core/WholeFile.h"
#include "tools/levelc/LevelParser.h"
#include "tools/levelc/LevelRules.h"
#include "tools/levelc/LevelScene.h"

namespace levelc {

namespace {

// A budget left to the solver cannot be compiled without it.
std::optional<LevelError> UnfilledMargin(const LevelSource& level) {
  for (const TaskEntry& task : level.tasks) {
    if (task.margin)
      return LevelError{task.position, "a move budget given as a margin needs the solver to fill it"};
  }
  return std::nullopt;
}

}  // namespace

CompileResult LevelCompiler::Compile(std::string_view text, const std::string& fileName, const LevelAids* aids) {
  std::variant<LevelSource, LevelError> parsed = LevelParser::Parse(text, KeyOf(fileName));
  // A level the grammar allows may still break a rule of the game; its aids come from its proof.
  if (LevelSource* level = std::get_if<LevelSource>(&parsed)) {
    std::optional<LevelError> broken = LevelRules::Check(*level);
    if (!broken) broken = aids != nullptr ? aids->Fill(*level) : UnfilledMargin(*level);
    if (broken) parsed = *broken;
  }
  if (const LevelError* error = std::get_if<LevelError>(&parsed)) {
    return {"", fileName + ":" + std::to_string(error->position.line) + ":" +
                    std::to_string(error->position.column) + ": " + error->message};
  }
  return {LevelScene::Build(std::get<LevelSource>(parsed)).dump(1) + "\n", ""};
}

std::string LevelCompiler::CompileFile(const std::string& sourcePath, const std::string& scenePath,
                                       const LevelAids* aids) {
  std::string text;
  std::string error;
  if (!engine::WholeFile::Read(sourcePath, text, error)) {
    return sourcePath + ":1:1: the level source cannot be read";
  }
  const CompileResult result = Compile(text, sourcePath, aids);
  if (!result.error.empty()) return result.error;
  // Written beside and renamed over, so a reader never sees half a scene.
  const std::string partial = scenePath + ".partial";
  if (!engine::WholeFile::Write(partial, result.scene, error)) {
    return sourcePath + ":1:1: the scene file " + scenePath + " cannot be written";
  }
  std::error_code failed;
  std::filesystem::rename(partial, scenePath, failed);
  if (failed) return sourcePath + ":1:1: the scene file " + scenePath + " cannot be written";
  return "";
}

std::string LevelCompiler::KeyOf(const std::string& fileName) {
  return std::filesystem::path(fileName).stem().string();
}

}  // namespace levelc
