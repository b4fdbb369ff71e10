// An enemy's death presentation, bound by the level data to the enemy's death event: each of its
// models counts one kill and sinks into the floor over a second, then the enemy is put away off
// the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;

class EnemyDeath : public engine::Component {
 public:
  // Starts the death of the model and of the second model, if any, side by side.
  void Die();

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  static constexpr float kSinkHeight = -2.0f;
  static constexpr float kSinkTime = 1.0f;
  static constexpr engine::Vector3 kPutAway{-20, -20, -20};

  // Counts the kill, sinks the model and puts it and the enemy away.
  engine::Routine DieRoutine(engine::Ref<engine::Object> myEnemyMesh);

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
