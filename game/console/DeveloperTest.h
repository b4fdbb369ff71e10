// An empty component for trying the developer tools on: it has no fields and does nothing, so a
// developer can place it on any object of a scene and find it by name from the console.
#pragma once

#include "engine/core/Component.h"

namespace game {

class DeveloperTest : public engine::Component {};

}  // namespace game
