// Registers the progression components, their fields in declared order and their bindable
// operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class LevelUnlock;
class Tasks;

// The progression types in two steps, as every game module's: named first (the board's fields name
// the tasks), then filled with fields once every module's types are named.
class ProgressTypes {
 public:
  explicit ProgressTypes(engine::TypeRegistry& registry);
  ~ProgressTypes();
  ProgressTypes(const ProgressTypes&) = delete;
  ProgressTypes& operator=(const ProgressTypes&) = delete;

  // Adds the fields and operations; the types they name must all be named by then.
  void AddFields();

 private:
  std::unique_ptr<engine::TypeBuilder<Tasks>> m_tasks;
  std::unique_ptr<engine::TypeBuilder<LevelUnlock>> m_unlock;
};

}  // namespace game
