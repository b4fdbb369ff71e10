// The stored developer options choice and its tick box.
#include "game/settings/DeveloperSwitch.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/keys/DeveloperOptions.h"

namespace game {

void DeveloperSwitch::OnCreate() {
  if (!developerToggle) return;
  // Without notifying: showing the stored choice is no change to store.
  developerToggle->SetIsOnWithoutNotify(DeveloperOptions::On());
  if (DeveloperOptions::BuiltIn()) developerToggle->SetInteractable(false);
}

void DeveloperSwitch::SetDeveloperOptions(bool on) {
  DeveloperOptions::SetSwitch(on);
  engine::Log::Info("Sidestep: developer options ", on ? "on" : "off");
}

}  // namespace game
