// Registers the cut-scenes' components, their fields in declared order and their bindable
// operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Named first, filled with fields once every module's types are named, as every game module's.
class CutsceneTypes {
 public:
  explicit CutsceneTypes(engine::TypeRegistry& registry);
  ~CutsceneTypes();
  CutsceneTypes(const CutsceneTypes&) = delete;
  CutsceneTypes& operator=(const CutsceneTypes&) = delete;

  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
