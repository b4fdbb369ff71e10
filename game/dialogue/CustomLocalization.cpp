// The plain dialogue trigger.
#include "game/dialogue/CustomLocalization.h"

#include "engine/ui/Text.h"
#include "game/dialogue/DialogueKey.h"
#include "game/dialogue/SpeechPanel.h"

namespace game {

// A 2D contact shows the line through ShowSpeech, where the null ghost name selects the path that
// fills in no parameter.
void CustomLocalization::ShowDialog() {
  ShowSpeech(dialogText, dialog, DialogueKey(npcId, dialogId), nullptr);
}

void CustomLocalization::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!contact.is2D) return;
  ShowDialog();
}

}  // namespace game
