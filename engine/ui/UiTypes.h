// Registers the UI's component types, their scene-set fields and bindable operations.
#pragma once

namespace engine {

class TypeRegistry;

// Safe to call more than once.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
