// Marks where sound is heard from, usually on the main camera; the first enabled one on an active
// object counts.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
