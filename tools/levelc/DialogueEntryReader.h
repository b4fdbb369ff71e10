// Reads a level's dialogue entry: "dialogue NPC LINE GHOST [hero=NAME]".
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelc {

// One word of the entry with where it stands in the source.
struct DialogueWord {
  std::string text;
  SourcePosition position;
};

// The entry, or the error naming the word at fault; `end` is just past the entry's last word.
std::variant<DialogueEntry, LevelError> ReadDialogueEntry(const std::vector<DialogueWord>& words,
                                                          SourcePosition end);

}  // namespace levelc
