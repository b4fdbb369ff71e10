// The music player: one for the whole run, made with the first scene that holds one and kept
// through every load; a later scene's own player gives way to it. It plays track 0 when it starts
// and a chapter's track when the menu asks for it.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class AsyncLevelMusic : public engine::Component {
 public:
  // Plays the track from its start; an index outside the tracks is refused with a log line.
  void ChangeAudioChapter(int index);
  // No effect: the menu's volume sliders set the source's volume themselves.
  void ChangeSoundVolume();

  // Whether the track keys (j, k) are on: in a developer build only.
  static bool DeveloperKeys();

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;
  void OnUpdate() override;

 public:
  // Fields, in declared order.
  engine::Ref<engine::AudioSource> myAudioSource;
  std::vector<engine::AssetRef<engine::AudioClipAsset>> myAudioClips;
  int currentChapter = 0;  // the track chosen last through the menu's chapter music choice
};

}  // namespace game
