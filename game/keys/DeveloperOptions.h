// Whether the developer features answer (the console, the level shortcut, the music track keys,
// saving a play as a scenario): always in a developer build, and in a player's build once the
// player turns on "Developer options" in the settings.
#pragma once

namespace game {

class DeveloperOptions {
 public:
  // Built in, or turned on in the store; read each time, so the switch works at once.
  static bool On();
  // Whether this build carries them on without the switch (the CMake option SIDESTEP_DEVELOPER).
  static bool BuiltIn();
  // Stores the player's switch.
  static void SetSwitch(bool on);
};

}  // namespace game
