// Registers the input module's components with the type registry.
#pragma once

namespace engine {

class TypeRegistry;

// SwipeGesture (minimumDistance, maximumDuration, acceptMouse, swiped) and KeyboardDirections
// (pressed). Safe to call more than once.
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
