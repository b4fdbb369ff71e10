// Registers the core's own types (the component base) with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// Safe to call more than once; the world calls it when it is made.
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
