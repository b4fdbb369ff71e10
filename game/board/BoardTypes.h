// Registers the board and turn engine's components, their fields in declared order and their
// bindable operations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Safe to call more than once; also registers the enemy, aid and progress types its fields name.
void RegisterBoardTypes(engine::TypeRegistry& registry);

}  // namespace game
