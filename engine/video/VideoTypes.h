// Registers the video module's component with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// VideoPlayer with its scene fields and bindable operations; safe to call more than once.
void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace engine
