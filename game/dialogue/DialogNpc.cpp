// The ghost's dialogue trigger.
#include "game/dialogue/DialogNpc.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueKey.h"
#include "game/dialogue/SpeechPanel.h"
#include "game/enemies/Ghost.h"

namespace game {

// The entering body's Ghost supplies the name, and ShowSpeech gets its address: a non-null pointer
// selects the path that fills in the parameter.
void DialogNpc::ShowDialog(const std::string& ghostName) {
  ShowSpeech(dialogText, dialog, DialogueKey(npcId, dialogId), &ghostName);
}

void DialogNpc::OnTriggerEnter(const engine::TriggerContact& contact) {
  // The null test must come before the component lookup through other.
  if (!contact.is2D || contact.other == nullptr) return;
  const Ghost* ghost = contact.other->GetComponent<Ghost>();
  if (ghost == nullptr) return;
  ShowDialog(ghost->ghostName);
}

}  // namespace game
