// The level compiler: a level source in, the game's scene file out, or one line saying what is
// wrong with the source and where. The build runs it on every level; the runner's terminal play
// runs it again when a source changes.
#pragma once

#include <string>
#include <string_view>

#include "tools/levelc/LevelAids.h"

namespace levelc {

struct CompileResult {
  std::string scene;  // the scene file's text; empty on failure
  std::string error;  // "file:line:column: message"; empty on success
};

class LevelCompiler {
 public:
  // Compiles the text of a source; `fileName` names it in the error, and its stem is the level key.
  // With `aids`, the hint path and the move budgets come from the level's shortest win; without,
  // a budget written as a margin is an error.
  static CompileResult Compile(std::string_view text, const std::string& fileName,
                               const LevelAids* aids = nullptr);
  // Reads the source file and, when it compiles, writes the scene file; returns the error or "".
  static std::string CompileFile(const std::string& sourcePath, const std::string& scenePath,
                                 const LevelAids* aids = nullptr);
  // The level key a source file is named by: its file name without folder and extension.
  static std::string KeyOf(const std::string& fileName);
};

}  // namespace levelc
