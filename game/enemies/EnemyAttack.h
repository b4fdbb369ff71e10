// An enemy's attack on the agent once it has caught it. The attack itself comes with the enemies'
// own work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerManager;

class EnemyAttack : public engine::Component {
 public:
  // Kills the agent. Not built yet: it does nothing.
  void Attack();

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  // Fields, in declared order.
  engine::Ref<PlayerManager> m_player;
};

}  // namespace game
