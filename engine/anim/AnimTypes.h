// Registers the animation module's components with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// The animator with its scene-set fields and the operations scene data may bind (SetTrigger,
// ResetTrigger, Play). Safe to call more than once.
void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
