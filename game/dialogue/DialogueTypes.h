// Registers the dialogue components, their fields in declared order and their bindable operations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Their fields name engine types only, so one step registers them whole.
void RegisterDialogueTypes(engine::TypeRegistry& registry);

}  // namespace game
