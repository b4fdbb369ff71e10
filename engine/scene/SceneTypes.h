// Registers the scene layer's own component types with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// Safe to call more than once; the scene reader calls it before it builds anything.
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace engine
