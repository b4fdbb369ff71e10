// Registers the physics module's components with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// BoxCollider and BoxCollider2D with their scene fields; safe to call more than once.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
