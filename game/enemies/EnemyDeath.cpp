// An enemy's death: its set-up and the sinking of its models.
#include "game/enemies/EnemyDeath.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/board/Board.h"

namespace game {

void EnemyDeath::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

void EnemyDeath::Die() {
  StartRoutine(DieRoutine(enemyMesh));
  if (enemyMeshTwo) StartRoutine(DieRoutine(enemyMeshTwo));
}

engine::Routine EnemyDeath::DieRoutine(engine::Ref<engine::Object> myEnemyMesh) {
  co_await engine::WaitSeconds(0);
  // Each model counts as one kill: the level tasks set their goals with this in mind.
  if (m_board) ++m_board->statsEnemiesKill;
  if (myEnemyMesh) {
    const engine::Vector3 start = myEnemyMesh->GetTransform().Position();
    float t = 0;
    while (t < kSinkTime && myEnemyMesh) {
      t += GetTime().DeltaTime();
      engine::Transform& mesh = myEnemyMesh->GetTransform();
      const engine::Vector3 now = mesh.Position();
      mesh.SetPosition(engine::Lerp(start, {now.x, kSinkHeight, now.z}, t / kSinkTime));
      co_await engine::NextFrame();
    }
  }
  // The enemy first, then the model: a model that is the enemy's child ends at the put-away spot
  // too instead of being carried past it.
  GetTransform().SetPosition(kPutAway);
  if (myEnemyMesh) myEnemyMesh->GetTransform().SetPosition(kPutAway);
}

}  // namespace game
