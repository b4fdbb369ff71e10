// The walk-in lockpick pickup.
#include "game/board/LockPickTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/board/Inventar.h"

namespace game {

// Gives the lockpicks to an entering object only if it is tagged "Player" and has an Inventar, and
// unless destroyAfterTaking is set the pickup stays and gives lpAmount again on the next entry.
void LockPickTrigger::OnFirstEnable() {
  aSource = Lockpick ? Lockpick->GetComponent<engine::AudioSource>() : nullptr;
}

void LockPickTrigger::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (contact.other == nullptr || contact.other->Tag() != "Player") return;
  auto* inventar = contact.other->GetComponent<Inventar>();
  if (inventar == nullptr) {
    engine::Log::Warning("LockPickTrigger: ", contact.other, " has no Inventar; the lockpicks stay");
    return;
  }
  if (aSource) aSource->Play();
  // Goes through the setter so that the label follows the count; with both defaults, 3 becomes 4.
  inventar->_lpCount(inventar->_lpCount() + lpAmount);
  if (destroyAfterTaking) GetWorld().Destroy(GetObject());
}

}  // namespace game
