// The music player kept across every scene.
#include "game/audio/AsyncLevelMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/keys/DeveloperOptions.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

bool AsyncLevelMusic::DeveloperKeys() { return DeveloperOptions::On(); }

void AsyncLevelMusic::OnCreate() {
  GetWorld().KeepAcrossLoads(GetObject());
  // The player already running keeps playing, undisturbed by the scene change.
  if (GetWorld().FindComponents<AsyncLevelMusic>().size() > 1) GetWorld().Destroy(GetObject());
}

void AsyncLevelMusic::OnFirstEnable() {
  // Until the menu's sliders apply the setting, the player starts at the stored music volume
  // (its default when none is stored yet), so a level opened first is not played at full volume.
  const engine::PreferenceStore& store = engine::Preferences::Store();
  if (myAudioSource)
    myAudioSource->SetVolume(store.HasKey(kMusicVolume) ? store.GetFloat(kMusicVolume) : kDefaultMusicVolume);
  ChangeAudioChapter(0);
}

void AsyncLevelMusic::ChangeAudioChapter(int index) {
  if (index < 0 || index >= static_cast<int>(myAudioClips.size())) {
    engine::Log::Warning("Sidestep: no music track ", index, " among ", myAudioClips.size(),
                         "; the music goes on");
    return;
  }
  if (!myAudioSource) return;
  myAudioSource->SetClip(myAudioClips[static_cast<std::size_t>(index)]);
  myAudioSource->Play();
}

void AsyncLevelMusic::ChangeSoundVolume() {}

void AsyncLevelMusic::OnUpdate() {
  if (!DeveloperKeys()) return;
  // The keys change the track without touching currentChapter, so the menu's choice still
  // decides whether ChangeTrack restarts.
  const engine::Input& input = GetWorld().Module<engine::Input>();
  if (input.GetKeyDown(engine::Key::J)) ChangeAudioChapter(0);
  if (input.GetKeyDown(engine::Key::K)) ChangeAudioChapter(1);
}

}  // namespace game
