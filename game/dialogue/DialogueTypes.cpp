// The dialogue registrations.
#include "game/dialogue/DialogueTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/dialogue/ChangeHeroName.h"
#include "game/dialogue/CustomLocalization.h"
#include "game/dialogue/DialogNpc.h"
#include "game/dialogue/DialogTextQuickConnect.h"

namespace game {

// Registers the four dialogue components, each in a single chained statement that names the type
// and attaches its fields and operations at once, so no builder is kept for later. The triggers
// share ShowSpeech or a localized label at run time, but their registrations are independent of
// each other.
void RegisterDialogueTypes(engine::TypeRegistry& registry) {
  // The triggers run from their areas' enter hooks; the operations are open to scene data and the
  // developer console.
  registry.Register<CustomLocalization>("CustomLocalization")
      .Field("npcId", &CustomLocalization::npcId)
      .Field("dialogId", &CustomLocalization::dialogId)
      .Field("dialog", &CustomLocalization::dialog)
      .Field("dialogText", &CustomLocalization::dialogText)
      .Operation("ShowDialog", &CustomLocalization::ShowDialog);
  // Unlike the other operations here, this ShowDialog takes an argument, the ghost's name, which
  // the trigger otherwise reads from the Ghost.
  registry.Register<DialogNpc>("DialogNpc")
      .Field("npcId", &DialogNpc::npcId)
      .Field("dialogId", &DialogNpc::dialogId)
      .Field("dialog", &DialogNpc::dialog)
      .Field("dialogText", &DialogNpc::dialogText)
      .Operation("ShowDialog", &DialogNpc::ShowDialog);
  registry.Register<DialogTextQuickConnect>("DialogTextQuickConnect")
      .Field("npcId", &DialogTextQuickConnect::npcId)
      .Field("dialogId", &DialogTextQuickConnect::dialogId)
      .Field("dialogLocalize", &DialogTextQuickConnect::dialogLocalize)
      .Operation("FlipAndConnect", &DialogTextQuickConnect::FlipAndConnect);
  // No operation is needed: the component compares heroName with the last applied name on enable
  // and on every update, so a changed field is picked up by itself.
  registry.Register<ChangeHeroName>("ChangeHeroName").Field("heroName", &ChangeHeroName::heroName);
}

}  // namespace game
