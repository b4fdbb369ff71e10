// The dialogue keys.
#include "game/dialogue/DialogueKey.h"

namespace game {

std::string DialogueKey(int npcId, int dialogId) {
  return "NPC_" + std::to_string(npcId) + "_DIALOG_" + std::to_string(dialogId);
}

}  // namespace game
