// Object paths.
#include "game/console/ObjectPath.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace game {
namespace {

// Finds an object by splitting its path at the slashes, matching the first part against a root and
// each later part against a child of the object before it. The reverse direction walks up the
// parents and puts each name in front. Inactive and destroyed objects are passed over on the way
// down, but not on the way up.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

engine::Object* ChildNamed(const engine::Object& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (!child->IsDestroyed() && child->ActiveInHierarchy() && child->Name() == name) return child.get();
  }
  return nullptr;
}

engine::Object* FollowPath(engine::Object& root, const std::vector<std::string>& parts) {
  if (root.Name() != parts[0]) return nullptr;
  engine::Object* current = &root;
  // Takes the first matching child at each level and does not go back to try a sibling of the same
  // name.
  for (size_t i = 1; current != nullptr && i < parts.size(); ++i) current = ChildNamed(*current, parts[i]);
  return current;
}

}  // namespace

engine::Object* FindObjectAtPath(engine::World& world, const std::string& path) {
  if (path.empty()) return nullptr;
  const std::vector<std::string> parts = SplitPath(path);
  if (parts.size() == 1) return world.Find(path);
  // The active scene's roots go first, so they win over a persistent object with the same path.
  std::vector<engine::Object*> roots = world.ActiveScene().RootObjects();
  for (engine::Object* root : world.PersistentRoots()) roots.push_back(root);
  for (engine::Object* root : roots) {
    if (root->IsDestroyed() || !root->ActiveInHierarchy()) continue;
    if (engine::Object* found = FollowPath(*root, parts)) return found;
  }
  return nullptr;
}

std::string PathOf(const engine::Object& object) {
  std::string path = object.Name();
  for (const engine::Object* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
    path = parent->Name() + "/" + path;
  }
  return path;
}

}  // namespace game
