// Objects of a loaded level named by path, as the tests of its HUD name them.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace flowtest {

// The object at "First/Child/...": the first an active object of that name anywhere in the world,
// the rest children by name, hidden ones included; none when nothing is there.
inline engine::Object* FindAtPath(engine::World& world, const std::string& path) {
  engine::Object* at = nullptr;
  for (size_t start = 0; start <= path.size();) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, slash - start);
    engine::Object* next = nullptr;
    if (at == nullptr) {
      next = world.Find(name);
    } else {
      for (const auto& child : at->Children()) {
        if (child->Name() == name) next = child.get();
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    start = slash + 1;
  }
  return at;
}

}  // namespace flowtest
