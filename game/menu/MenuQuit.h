// The menu's Quit: asks the host to end the program. A web page cannot close itself, so there
// the control hides.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MenuQuit : public engine::Component {
 public:
  // True where the program can quit (everywhere but the web page).
  static bool CanQuit();
  // Ends the program after this frame; bound to the quit confirmation's Yes.
  void Quit();

 protected:
  void OnCreate() override;
};

}  // namespace game
