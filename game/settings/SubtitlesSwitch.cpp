// The stored subtitles choice and its tick box.
#include "game/settings/SubtitlesSwitch.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

bool SubtitlesSwitch::SubtitlesOn() {
  return engine::Preferences::Store().GetInt(kSubtitles, kDefaultSubtitles) != 0;
}

void SubtitlesSwitch::OnCreate() {
  // Without notifying: showing the stored choice is no change to store.
  if (subtitlesToggle) subtitlesToggle->SetIsOnWithoutNotify(SubtitlesOn());
}

void SubtitlesSwitch::SetSubtitles(bool on) {
  engine::PreferenceStore& store = engine::Preferences::Store();
  store.SetInt(kSubtitles, on ? 1 : 0);
  store.Save();
  engine::Log::Info("Sidestep: subtitles ", on ? "on" : "off");
}

}  // namespace game
