// The level camera's viewpoint entries of a level source: `viewpoint AREA [tilt=DEGREES]
// [turn=DEGREES] [frame=NODE:NODE]` for an area's view and `topview [turn=DEGREES]
// [frame=NODE:NODE]` for the view straight down, each at most once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelc {

// One word of an entry's line with where it starts.
struct EntryWord {
  std::string text;
  SourcePosition position;
};

// Resolves a node's name (its label or column,row) to its grid point, or says what is wrong.
using NodeResolver = std::function<std::optional<LevelError>(const EntryWord&, GridPoint&)>;

// Reads a `viewpoint` or `topview` line (the keyword is the first word) into the level's
// viewpoints; none, or the error that ends the read.
std::optional<LevelError> ReadViewpointEntry(const std::vector<EntryWord>& words, LevelSource& level,
                                             const NodeResolver& nodeOf);

}  // namespace levelc
