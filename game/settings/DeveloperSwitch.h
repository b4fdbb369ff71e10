// The settings' "Developer options" tick box: turns the developer features (the console, the level
// shortcut, the music track keys, saving a play) on in a player's build. A developer build has them
// on whatever the box says, and shows it ticked and locked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class DeveloperSwitch : public engine::Component {
 public:
  // Stores the choice at once. Bound to the tick box's change.
  void SetDeveloperOptions(bool on);

 protected:
  void OnCreate() override;

 public:
  // Fields, in declared order.
  engine::Ref<engine::Toggle> developerToggle;
};

}  // namespace game
