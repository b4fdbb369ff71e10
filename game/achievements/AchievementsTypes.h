// Registers the achievement components, their fields in declared order and their bindable operations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Their fields name engine types only, so one step registers them whole.
void RegisterAchievementsTypes(engine::TypeRegistry& registry);

}  // namespace game
