// An obstacle between two nodes.
#include "game/board/Obstacle.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace game {

engine::BoxCollider* Obstacle::BoxCollider() const { return m_boxCollider.Get(); }

void Obstacle::OnCreate() { m_boxCollider = GetObject().GetComponent<engine::BoxCollider>(); }

}  // namespace game
