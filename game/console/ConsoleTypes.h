// Registers the developer tools' component types.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterConsoleTypes(engine::TypeRegistry& registry);

}  // namespace game
