// The agent's compass as its mover sees it: arrows hidden during a step and shown after. The aids'
// player compass implements it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AgentCompass : public engine::Component {
 public:
  // Hidden (false) just before a step and shown (true) once the board has resolved it.
  virtual void ShowArrows(bool state) = 0;
};

}  // namespace game
