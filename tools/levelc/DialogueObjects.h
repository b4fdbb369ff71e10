// The objects a level's dialogue adds to its scene: the speech panel, the ghost walking beside
// the board and the trigger area it walks into.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelSource.h"

namespace levelc {

// The ids the dialogue's objects take: after every other block, so no level's ids move.
inline constexpr int kSpeechPanelId = 90;
inline constexpr int kGhostId = 91;
inline constexpr int kDialogueAreaId = 92;
inline constexpr int kGhostWalkId = 93;  // the ghost's walk, under the board's middle

// Appends the dialogue's objects when the level has one.
void AddDialogueObjects(const LevelSource& level, nlohmann::ordered_json& objects);

}  // namespace levelc
