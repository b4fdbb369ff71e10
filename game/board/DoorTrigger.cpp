// The walk-in door: what the character sees at it and what the key E does.
#include "game/board/DoorTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/board/Inventar.h"

namespace game {

namespace {

void SetImageShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->GetObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DoorTrigger::OnFirstEnable() {
  engine::Object* parent = GetObject().Parent();
  // A trigger without a parent gets no animator; ToggleDoor then still plays its sound and flips
  // dStatus.
  dAnim = parent != nullptr ? parent->GetComponent<engine::Animator>() : nullptr;
  aSource = Adoor ? Adoor->GetComponent<engine::AudioSource>() : nullptr;
  bSource = Adoorframe ? Adoorframe->GetComponent<engine::AudioSource>() : nullptr;
  GetWorld().Module<engine::Input>();
}

void DoorTrigger::OnTriggerEnter(const engine::TriggerContact&) {
  hasEntered = true;
  // The lock's state on entry picks one of the two pictures.
  if (isCracked)
    SetImageShown(uiTextureUnlocked, true);
  else
    SetShown(statusPicture, true);
}

void DoorTrigger::OnTriggerExit(const engine::TriggerContact&) {
  hasEntered = false;
  // Both pictures are hidden whatever isCracked says, because either may be showing: ToggleDoor
  // and OpenLockPanel also change them while the character is inside.
  SetShown(statusPicture, false);
  SetImageShown(uiTextureUnlocked, false);
}

void DoorTrigger::OnUpdate() {
  // hasEntered is tested first, so the key counts only between entering and leaving the volume.
  if (!hasEntered || !GetWorld().Module<engine::Input>().GetKeyDown(engine::Key::E)) return;
  if (isCracked)
    ToggleDoor();
  else
    OpenLockPanel();
}

void DoorTrigger::ToggleDoor() {
  if (bSource) bSource->Play();
  // Flipped before the animator reads it: a shut door (false) sends "Status" true, and the next
  // press sends false.
  dStatus = !dStatus;
  if (dAnim) dAnim->SetBool("Status", dStatus);
  SetImageShown(uiTextureUnlocked, true);
}

void DoorTrigger::OpenLockPanel() {
  // A missing player or Inventar counts as having no lockpick. The count is only read here, so
  // opening the panel uses none up.
  const Inventar* inventar = mPlayer ? mPlayer->GetComponent<Inventar>() : nullptr;
  // Without a lockpick the door simply stays locked.
  if (inventar == nullptr || inventar->_lpCount() <= 0) return;
  if (aSource) aSource->Play();
  SetShown(LockPrefab, true);
  SetShown(mPlayer, false);
  SetShown(statusPicture, false);
  SetImageShown(uiTextureLockPin, true);
}

}  // namespace game
