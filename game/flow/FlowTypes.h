// Registers the level flow's and the HUD's components, their fields in declared order and their
// bindable operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Named first, filled with fields once every module's types are named, as every game module's.
class FlowTypes {
 public:
  explicit FlowTypes(engine::TypeRegistry& registry);
  ~FlowTypes();
  FlowTypes(const FlowTypes&) = delete;
  FlowTypes& operator=(const FlowTypes&) = delete;

  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
