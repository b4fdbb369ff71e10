// Every component type a scene of the game may hold, registered in one call.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The engine modules whose components the game's scenes hold, each through its own register
// function. The renderer's types are the screen's (SessionScreen registers them).
void RegisterEngineTypes(engine::TypeRegistry& registry);
// The engine's types, then each game module's own: every module names its types, then each adds
// its fields (they name each other's types). Calling it again changes nothing.
void RegisterGameTypes();

}  // namespace game
