// Objects named by path for the developer console: "Parent/Child" from a root of the active or
// the persistent scene, or a bare name found anywhere.
#pragma once

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The first active object at the path, in scene order; none when nothing is there.
engine::Object* FindObjectAtPath(engine::World& world, const std::string& path);
// The object's path from its root, as FindObjectAtPath reads it.
std::string PathOf(const engine::Object& object);

}  // namespace game
