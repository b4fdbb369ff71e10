// The agent's death animation.
#include "game/board/PlayerDeath.h"

#include "engine/anim/Animator.h"

namespace game {

void PlayerDeath::Die() {
  if (playerAnimController) playerAnimController->SetTrigger(playerDeathTrigger);
}

}  // namespace game
