// Registers the main menu's components, their fields in declared order and their bindable
// operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Named first, filled with fields once every module's types are named, as every game module's.
class MenuTypes {
 public:
  explicit MenuTypes(engine::TypeRegistry& registry);
  ~MenuTypes();
  MenuTypes(const MenuTypes&) = delete;
  MenuTypes& operator=(const MenuTypes&) = delete;

  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
