// Registers the level aids' components, their fields in declared order and their bindable
// operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The aids' types in two steps, as every game module's: named first (the board's fields name the
// hints, the areas manager and the compass), then filled with fields once every module's types are
// named.
class AidsTypes {
 public:
  explicit AidsTypes(engine::TypeRegistry& registry);
  ~AidsTypes();
  AidsTypes(const AidsTypes&) = delete;
  AidsTypes& operator=(const AidsTypes&) = delete;

  // Adds the fields and operations; the types they name must all be named by then.
  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
