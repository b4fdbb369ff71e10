// Registers the core's own types with the type registry.
#include "engine/core/CoreTypes.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void RegisterCoreTypes(TypeRegistry& registry) { registry.Register<Component, Component>("Component"); }

}  // namespace engine
