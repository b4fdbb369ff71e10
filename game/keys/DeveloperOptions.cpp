// The developer features' switch: the build's default or the player's stored choice.
#include "game/keys/DeveloperOptions.h"

#include "engine/prefs/Preferences.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

bool DeveloperOptions::BuiltIn() {
#ifdef SIDESTEP_DEVELOPER
  return true;
#else
  return false;
#endif
}

bool DeveloperOptions::On() {
  return BuiltIn() || engine::Preferences::Store().GetInt(kDeveloperOptions, 0) != 0;
}

void DeveloperOptions::SetSwitch(bool on) {
  engine::PreferenceStore& store = engine::Preferences::Store();
  store.SetInt(kDeveloperOptions, on ? 1 : 0);
  store.Save();
}

}  // namespace game
