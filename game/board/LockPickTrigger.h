// A walk-in lockpick pickup: the walking character ("Player") takes its lockpicks by entering it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class LockPickTrigger : public engine::Component {
 protected:
  void OnFirstEnable() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;

  // Fields, in declared order.
 public:
  engine::Ref<engine::AudioSource> aSource;  // on Lockpick, found when first enabled
  engine::Ref<engine::Object> Lockpick;      // the pickup's model
  int lpAmount = 1;                          // lockpicks given
  bool destroyAfterTaking = false;           // the pickup goes once taken
};

}  // namespace game
