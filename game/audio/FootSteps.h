// The sound effects that animation events, controls and other components call: the agent's
// footstep, an enemy's step and spin, a shot, a death and the menu click, each on one source.
#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class FootSteps : public engine::Component {
 public:
  // Over whatever plays: two steps in quick succession overlap.
  void Step();
  // The source's own clip from its start: a second call restarts it.
  void EnemyStep();
  void Shoot();
  void Death();
  void Spinner();
  void MenuClick();

 private:
  void PlayOver(const engine::AssetRef<engine::AudioClipAsset>& clip);
  void Restart();

 public:
  // Fields, in declared order.
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::AssetRef<engine::AudioClipAsset> shootClip;
  engine::AssetRef<engine::AudioClipAsset> menuClip;
  engine::AssetRef<engine::AudioClipAsset> clickClip;  // no operation plays it
  engine::AssetRef<engine::AudioClipAsset> playerWalkClip;
  engine::AssetRef<engine::AudioClipAsset> deathClip;
};

}  // namespace game
