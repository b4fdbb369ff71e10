// An enemy's death presentation, bound by the level data to the enemy's death event: its model
// sinks and the enemy is put away off the board. The sinking comes with the enemies' own work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;

class EnemyDeath : public engine::Component {
 public:
  // Starts the death. Not built yet: it does nothing.
  void Die();

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  // Fields, in declared order.
 public:
  engine::Ref<engine::Object> enemyMesh;
  engine::Ref<engine::Object> enemyMeshTwo;

 private:
  engine::Ref<Board> m_board;

 public:
  // Kept for the level data: the sink always takes one second.
  float deathDelay = 0.0f;
  float offscreenDelay = 1.0f;
  float tweenDelay = 0.0f;
  engine::EaseType easeType = engine::EaseType::InOutQuint;
  float moveTime = 0.5f;
};

}  // namespace game
