// Reads a level source file into a LevelSource, or stops at the first thing wrong with it and
// says where, in one sentence. The format is described in data/levels/README.md.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "tools/levelc/LevelSource.h"

namespace levelc {

class LevelParser {
 public:
  // Reads the text of the level whose file is named by `key`.
  static std::variant<LevelSource, LevelError> Parse(std::string_view text, const std::string& key);
};

}  // namespace levelc
