// An enemy's attack on the agent once it has caught it.
#pragma once

#include "engine/core/Ref.h"
#include "game/board/EnemyStrike.h"

namespace game {

class PlayerManager;

class EnemyAttack : public EnemyStrike {
 public:
  // Kills the agent through its turn manager; nothing without one.
  void Attack() override;

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  // Fields, in declared order.
  engine::Ref<PlayerManager> m_player;
};

}  // namespace game
