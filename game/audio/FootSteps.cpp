// The sound effects called by animation events and controls.
#include "game/audio/FootSteps.h"

#include "engine/audio/AudioSource.h"

namespace game {

void FootSteps::PlayOver(const engine::AssetRef<engine::AudioClipAsset>& clip) {
  if (myAudioSource) myAudioSource->PlayOneShot(clip);
}

void FootSteps::Restart() {
  if (myAudioSource) myAudioSource->Play();
}

// Bound to the walk animation's footfall events.
void FootSteps::Step() { PlayOver(playerWalkClip); }

// Bound to an enemy's walk animation.
void FootSteps::EnemyStep() { Restart(); }

void FootSteps::Shoot() { PlayOver(shootClip); }

// Bound to the agent's death event.
void FootSteps::Death() { PlayOver(deathClip); }

// Bound to a spinner's turn animation.
void FootSteps::Spinner() { Restart(); }

// Called by the pause control and bound to the menus' buttons.
void FootSteps::MenuClick() { PlayOver(menuClip); }

}  // namespace game
