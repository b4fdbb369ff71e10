// Registers the board and turn engine's components, their fields in declared order and their
// bindable operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The board's types in two steps, because its fields and those of the enemy, aid and progress types
// name each other: every module names its types first, then each adds its fields. A type named
// before (a second registration) stays as it was.
class BoardTypes {
 public:
  // Names the board's component types and its Turn enum.
  explicit BoardTypes(engine::TypeRegistry& registry);
  ~BoardTypes();
  BoardTypes(const BoardTypes&) = delete;
  BoardTypes& operator=(const BoardTypes&) = delete;

  // Adds the fields and operations; the types they name must all be named by then.
  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
