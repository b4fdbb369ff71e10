// Registers the localization components with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterL10nTypes(TypeRegistry& registry);

}  // namespace engine
