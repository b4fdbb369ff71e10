// The alternating dialogue trigger.
#include "game/dialogue/DialogTextQuickConnect.h"

#include "engine/core/Log.h"
#include "engine/l10n/LocalizedText.h"
#include "game/dialogue/DialogueKey.h"

namespace game {

// Each 2D contact flips the stored line number, then builds the key from it; the flip stands even
// when no label is set. A starting value other than 0 goes to 0 first.
void DialogTextQuickConnect::FlipAndConnect() {
  dialogId = dialogId == 0 ? 1 : 0;
  const std::string key = DialogueKey(npcId, dialogId);
  if (!dialogLocalize) {
    engine::Log::Warning("DIALOG: no label for ", key);
    return;
  }
  // Set before the log line reads ShownText.
  dialogLocalize->SetKey(key);
  engine::Log::Info("DIALOG ", key, ": ", dialogLocalize->ShownText());
}

void DialogTextQuickConnect::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!contact.is2D) return;
  FlipAndConnect();
}

}  // namespace game
