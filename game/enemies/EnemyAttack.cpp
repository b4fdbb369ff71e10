// An enemy's attack: its set-up and the kill.
#include "game/enemies/EnemyAttack.h"

#include "engine/core/World.h"
#include "game/board/PlayerManager.h"

namespace game {

void EnemyAttack::OnCreate() { m_player = GetWorld().FindComponent<PlayerManager>(); }

void EnemyAttack::Attack() {
  if (m_player) m_player->Die();
}

}  // namespace game
