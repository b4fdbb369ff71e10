// The agent's death presentation: bound by the level data to the agent's death event.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class PlayerDeath : public engine::Component {
 public:
  // Plays the death animation: sets the death trigger on the agent's controller.
  void Die();

  // Fields, in declared order.
  engine::Ref<engine::Animator> playerAnimController;
  std::string playerDeathTrigger = "IsDead";
};

}  // namespace game
