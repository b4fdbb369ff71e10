// Holds a scene's audio source for the components that look one up; it has no behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class mySoundSet : public engine::Component {
 public:
  // Fields, in declared order.
  engine::Ref<engine::AudioSource> myAudioSource;
};

}  // namespace game
