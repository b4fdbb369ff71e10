// An enemy's attack: its set-up.
#include "game/enemies/EnemyAttack.h"

#include "engine/core/World.h"
#include "game/board/PlayerManager.h"

namespace game {

void EnemyAttack::OnCreate() { m_player = GetWorld().FindComponent<PlayerManager>(); }

void EnemyAttack::Attack() {}

}  // namespace game
