// An enemy's death: its set-up.
#include "game/enemies/EnemyDeath.h"

#include "engine/core/World.h"
#include "game/board/Board.h"

namespace game {

void EnemyDeath::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

void EnemyDeath::Die() {}

}  // namespace game
