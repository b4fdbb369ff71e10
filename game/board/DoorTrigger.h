// A walk-in door for the walking character: standing in its trigger volume shows the lock's
// state, and the key E opens a picked door or, with a lockpick in hand, brings up its lock panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Object;
}  // namespace engine

namespace game {

class DoorTrigger : public engine::Component {
 protected:
  void OnFirstEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
  void OnTriggerExit(const engine::TriggerContact& contact) override;

 private:
  void ToggleDoor();
  void OpenLockPanel();

  // Fields, in declared order.
 public:
  engine::Ref<engine::Animator> dAnim;       // of the trigger's parent; boolean "Status" = open
  engine::Ref<engine::AudioSource> aSource;  // on Adoor: the lock panel opens
  engine::Ref<engine::AudioSource> bSource;  // on Adoorframe: the door opens or shuts
  engine::Ref<engine::Object> LockPrefab;
  engine::Ref<engine::Object> Adoor;
  engine::Ref<engine::Object> Adoorframe;
  engine::Ref<engine::Object> mPlayer;  // the walking character, with its Inventar
  engine::Ref<engine::Object> statusPicture;
  engine::Ref<engine::Image> uiTextureLockPin;
  engine::Ref<engine::Image> uiTextureUnlocked;
  bool isCracked = false;  // the lock is picked
  bool hasEntered = false;
  bool dStatus = false;  // the door stands open
};

}  // namespace game
