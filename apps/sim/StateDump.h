// The runner's final state: the scene's objects and their components' registered fields, as one
// JSON document; references are written as object paths ("Board/Node07").
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace sim {

// "Parent/Child/Name" from the scene's root.
std::string ObjectPath(const engine::Object& object);
// Finds an object by path from a root, or by name anywhere when the path has one part.
engine::Object* FindObjectByPath(const engine::World& world, const std::string& path);
// Every object of the active and persistent scenes with its transform and component fields, as
// flat lists in scene order where each object names its parent's index.
engine::Value DumpScene(const engine::World& world);

}  // namespace sim
