// Registers the level aids' components, their fields in declared order and their bindable
// operations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Safe to call more than once; also registers the board's types that their fields name.
void RegisterAidsTypes(engine::TypeRegistry& registry);

}  // namespace game
