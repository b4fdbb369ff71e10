// Registers the tweening library's enums with the type registry, so scene data can set fields
// of loop types and easing curves by name ("PingPong", "InOutExpo") or by number.
#pragma once

namespace engine {

class TypeRegistry;

// Safe to call more than once.
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace engine
