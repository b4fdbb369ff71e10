// Registers the enemies' components, their fields in declared order and their bindable operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The enemies' types in two steps, as every game module's: named first (the board's fields name
// the enemy's mover, sensor, attack and camera), then filled with fields once every module's types
// are named. The board's types must be named first: the enemy's mover builds on the board's Mover.
class EnemiesTypes {
 public:
  // Names the enemies' component types and the MovementType enum.
  explicit EnemiesTypes(engine::TypeRegistry& registry);
  ~EnemiesTypes();
  EnemiesTypes(const EnemiesTypes&) = delete;
  EnemiesTypes& operator=(const EnemiesTypes&) = delete;

  // Adds the fields and operations, and registers whole the types no other module names.
  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
