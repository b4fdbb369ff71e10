// An enemy's attack on the agent once it has caught it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerManager;

class EnemyAttack : public engine::Component {
 public:
  // Kills the agent through its turn manager; nothing without one.
  void Attack();

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  // Fields, in declared order.
  engine::Ref<PlayerManager> m_player;
};

}  // namespace game
