// Registers the audio module's components with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// AudioSource with its scene fields and bindable operations, and AudioListener; safe to call more
// than once.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
