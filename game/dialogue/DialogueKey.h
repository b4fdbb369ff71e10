// The translation key of one line of dialogue: "NPC_" + character + "_DIALOG_" + line.
#pragma once

#include <string>

namespace game {

// Both numbers in decimal without leading zeros, so character 1, line 2 is "NPC_1_DIALOG_2".
std::string DialogueKey(int npcId, int dialogId);

}  // namespace game
