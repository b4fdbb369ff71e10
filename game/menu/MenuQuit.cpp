// The menu's way out of the program.
#include "game/menu/MenuQuit.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

namespace game {

// Whether quitting is possible is settled at compile time: where it is not, creation deactivates
// the object and Quit returns before saving anything.
bool MenuQuit::CanQuit() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

void MenuQuit::OnCreate() {
  if (!CanQuit()) GetObject().SetActive(false);
}

void MenuQuit::Quit() {
  if (!CanQuit()) return;
  // Saved before the quit request, so the write does not depend on shutdown.
  engine::Preferences::Store().Save();
  engine::Log::Info("Sidestep: quit from the menu");
  GetWorld().RequestQuit();
}

}  // namespace game
