// Registers the renderer's components (MeshRenderer, Camera, Light, Fog) with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// Safe to call more than once.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
