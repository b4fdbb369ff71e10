// Registers the enemies' components, their fields in declared order and their bindable operations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Safe to call more than once; also registers the board's types, which enemy movers build on.
void RegisterEnemiesTypes(engine::TypeRegistry& registry);

}  // namespace game
