// The runner's final state as one JSON document.
#include "apps/sim/StateDump.h"

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace sim {
namespace {

// Turns the live world into one JSON value and finds objects again by the paths that value uses.
// DumpScene runs DumpTrees once for the active scene's roots and once for the persistent ones, and
// DumpTrees has DumpObject write each entry. The component fields go through the engine's
// reflection, which hands references to PathWriter, so a reference becomes text instead of a
// nested copy. ObjectPath builds that text, and FindObjectByPath goes the other way, from a path
// to an object.
class PathWriter : public engine::FieldWriter {
 public:
  engine::Value WriteObject(const engine::Object* object) override {
    return object ? engine::Value(ObjectPath(*object)) : engine::Value();
  }
  engine::Value WriteComponent(const engine::Component* component) override {
    if (component == nullptr) return engine::Value();
    return ObjectPath(component->GetObject()) + "#" + component->GetTypeInfo().Name();
  }
  engine::Value WriteTemplate(const engine::Object* templateObject) override {
    return templateObject ? engine::Value("template:" + templateObject->Name()) : engine::Value();
  }
};

engine::Value Floats(const engine::Vector3& v) { return engine::Value::array({v.x, v.y, v.z}); }

// One object without its children; `parent` is the index of its parent's entry in the same list.
engine::Value DumpObject(const engine::Object& object, engine::Value parent, PathWriter& writer) {
  engine::Value out = engine::Value::object();
  out["name"] = object.Name();
  out["parent"] = std::move(parent);
  out["tag"] = object.Tag();
  out["layer"] = object.Layer();
  out["active"] = object.ActiveSelf();
  const engine::Transform& transform = object.GetTransform();
  out["position"] = Floats(transform.Position());
  out["rotation"] = Floats(transform.EulerAngles());
  out["scale"] = Floats(transform.LocalScale());
  engine::Value components = engine::Value::array();
  for (const auto& component : object.Components()) {
    // A destroyed component can still be in the object's list, so it is passed over here.
    if (component->IsDestroyed()) continue;
    components.push_back({{"type", component->GetTypeInfo().Name()},
                          {"enabled", component->Enabled()},
                          {"fields", engine::FieldsAsValue(*component, writer)}});
  }
  out["components"] = std::move(components);
  return out;
}

// The trees under the roots as one flat list in scene order (depth first), each entry naming its
// parent's index: unlike nested children, whose indentation grows with the depth, the dump's size
// grows with the number of objects only.
engine::Value DumpTrees(const std::vector<engine::Object*>& roots, PathWriter& writer) {
  engine::Value list = engine::Value::array();
  std::vector<std::pair<const engine::Object*, engine::Value>> stack;  // objects still to write
  // The stack gives back the last entry first, so roots go on in reverse to come off in scene
  // order. A root's parent is a default Value because it has no entry to point at.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) stack.emplace_back(*root, engine::Value());
  while (!stack.empty()) {
    // The entry is moved out before pop_back destroys its slot.
    auto [object, parent] = std::move(stack.back());
    stack.pop_back();
    // Taken before push_back, the size is the index this object is about to get. With root A,
    // children B and C, and D under B, the list is A 0, B 1 (parent 0), D 2 (parent 1), C 3
    // (parent 0).
    const engine::Value index = list.size();
    list.push_back(DumpObject(*object, std::move(parent), writer));
    const auto& children = object->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      // Skipping a destroyed child leaves out its whole subtree, since its children are never
      // pushed.
      if (!(*child)->IsDestroyed()) stack.emplace_back(child->get(), index);
    }
  }
  return list;
}

// Checks the object itself before its children, so the first match in depth-first order wins.
engine::Object* FindInChildren(engine::Object& object, const std::string& name) {
  if (object.Name() == name) return &object;
  for (const auto& child : object.Children()) {
    if (engine::Object* found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::string ObjectPath(const engine::Object& object) {
  // Names gathered leaf first and joined once: a path costs its length, not its depth squared.
  std::vector<const std::string*> names;
  for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) names.push_back(&at->Name());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    // The slash goes before each name but the first: the gathered "Node07", "Board" become
    // "Board/Node07".
    if (name != names.rbegin()) path += '/';
    path += **name;
  }
  return path;
}

engine::Object* FindObjectByPath(const engine::World& world, const std::string& path) {
  engine::World& mutableWorld = const_cast<engine::World&>(world);
  std::vector<engine::Object*> roots = mutableWorld.ActiveScene().RootObjects();
  // Persistent roots come last, so an object of the active scene wins when both have a match.
  for (engine::Object* root : mutableWorld.PersistentRoots()) roots.push_back(root);
  std::vector<std::string> parts;
  // Splits at each slash: "Board/Node07" gives two parts, and a path without a slash gives one,
  // the path itself.
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (parts.size() == 1) {
    for (engine::Object* root : roots) {
      if (engine::Object* found = FindInChildren(*root, path)) return found;
    }
    return nullptr;
  }
  for (engine::Object* root : roots) {
    engine::Object* current = root->Name() == parts[0] ? root : nullptr;
    // Each step takes the first live child with the wanted name and does not go back to a later
    // sibling of that name. A missing part makes current null, which ends this walk and moves on
    // to the next root.
    for (size_t i = 1; current != nullptr && i < parts.size(); ++i) {
      engine::Object* next = nullptr;
      for (const auto& child : current->Children()) {
        if (!child->IsDestroyed() && child->Name() == parts[i]) {
          next = child.get();
          break;
        }
      }
      current = next;
    }
    if (current != nullptr) return current;
  }
  return nullptr;
}

engine::Value DumpScene(const engine::World& world) {
  engine::World& mutableWorld = const_cast<engine::World&>(world);
  PathWriter writer;
  engine::Value objects = DumpTrees(mutableWorld.ActiveScene().RootObjects(), writer);
  // This list counts its indices from 0 again, so a parent index is valid only within its own
  // list.
  engine::Value persistent = DumpTrees(mutableWorld.PersistentRoots(), writer);
  return {{"scene", mutableWorld.ActiveScene().Name()},
          {"frame", world.GetTime().FrameCount()},
          {"time", world.GetTime().GameTime()},
          {"objects", std::move(objects)},
          {"persistent", std::move(persistent)}};
}

}  // namespace sim
