// The scene reader: file entries to objects, template files expanded in place, fields set last.
#include "engine/scene/SceneReader.h"

#include <cassert>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/TemplateLink.h"

namespace engine {
namespace {

using Keys = std::span<const std::string_view>;

// CheckKeys refuses a key missing from these lists, so a misspelt key stops the load instead of
// being ignored. A new key has to be added here as well as to the code that reads it.
constexpr std::string_view kSceneKeys[] = {"format", "objects", "templates"};
constexpr std::string_view kTemplateFileKeys[] = {"format", "objects"};
constexpr std::string_view kObjectKeys[] = {"id",    "name",     "parent",   "active", "tag",
                                            "layer", "position", "rotation", "scale",  "components"};
// An instance takes "overrides" where a plain object takes "components"; its components come from
// the template file.
constexpr std::string_view kInstanceKeys[] = {"id",    "instance", "name",     "parent", "active",   "tag",
                                              "layer", "position", "rotation", "scale",  "overrides"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled", "fields"};
constexpr std::string_view kOverrideKeys[] = {"object", "component", "index", "field", "property", "value"};
constexpr std::string_view kObjectRefKeys[] = {"object", "path"};
constexpr std::string_view kComponentRefKeys[] = {"object", "path", "component", "index"};
constexpr std::string_view kTemplateRefKeys[] = {"template"};
constexpr int kFormat = 1;
// How deep objects may nest, counting the roots as the first level. The engine walks a tree by
// recursion (activation, hooks, finds, destruction, this reader), so a file with a chain of
// thousands of parents would overflow the stack; no scene of the game comes near this.
constexpr size_t kMaxObjectLevels = 256;

// The ids of one file: the scene file's objects and templates, or one expansion of a template file.
struct IdSpace {
  std::string prefix;  // where these ids live, for messages: "" for the scene file itself
  bool isTemplateFile = false;
  // Filled by CreateTree as entries are built. Field references are looked up in pass two, when
  // the map is complete, so a field may name an object that stands later in the file.
  std::unordered_map<int64_t, Object*> objects;
  std::map<std::string, Object*, std::less<>> templatesByName;  // the scene file's own templates
};

// One item of an "objects" or "templates" list, before it is built.
struct Entry {
  // Points into the parsed document, which has to stay in place while the entry is in use.
  const Value* json = nullptr;
  int64_t id = 0;
  std::string name;
  bool isInstance = false;
  bool inTemplates = false;
  // Empty for a root.
  std::optional<int64_t> parent;
  // Positions in the entry list, not pointers, because the list still grows while entries are
  // being read.
  std::vector<size_t> children;  // in file order
  // Set by CheckReached for entries that hang from a root; one left false leads into a loop of
  // parents.
  bool reached = false;
  size_t depth = 0;  // parents above it in its file: 0 for a root
};

// A field to set in pass two, with the ids its references resolve in. Its place for a message is
// put together only when something is wrong with it.
struct PendingField {
  // The file that wrote the value decides the space: an override resolves its ids in the file
  // holding the instance, not in the template file.
  IdSpace* space = nullptr;
  Component* component = nullptr;
  const FieldInfo* field = nullptr;
  const Value* value = nullptr;
  // Points into Build::objectWheres. Null marks an override, and Where then answers with
  // overrideWhere.
  const std::string* objectWhere = nullptr;  // a plain field: the object, then its component and field
  std::string overrideWhere;                 // an override: the whole place

  std::string Where() const {
    if (objectWhere == nullptr) return overrideWhere;
    return *objectWhere + ", component " + component->GetTypeInfo().Name() + ", field \"" + field->name +
           "\"";
  }
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string EntryWhere(const Entry& entry) {
  return "object " + std::to_string(entry.id) + " " + Quoted(entry.name);
}

// The parents above an object already built.
size_t DepthOf(const Object& object) {
  size_t depth = 0;
  for (const Object* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
  return depth;
}

// Refuses a file whose deepest entry, placed `levelsAbove` levels down, would nest past the limit.
bool CheckDepth(const std::vector<Entry>& entries, size_t levelsAbove, std::string& problem) {
  for (const Entry& entry : entries) {
    // Depth counts from 0 and levels from 1. An entry of depth 2 in a template placed under a
    // root, with levelsAbove 1, sits at level 1 + 2 + 1 = 4. Level 256 still passes and 257 is
    // refused.
    const size_t levels = levelsAbove + entry.depth + 1;
    if (levels <= kMaxObjectLevels) continue;
    problem = EntryWhere(entry) + ": nests " + std::to_string(levels) + " levels deep; objects nest at most " +
              std::to_string(kMaxObjectLevels) + " levels";
    return false;
  }
  return true;
}

// On failure the comma expression fills in the problem and then yields false; the same idiom
// reports errors throughout this file. The caller puts the place in front of the text.
bool CheckKeys(const Value& object, Keys allowed, std::string& problem) {
  for (const auto& item : object.items()) {
    bool known = false;
    for (std::string_view key : allowed) known = known || key == item.key();
    if (!known) return problem = "unknown key " + Quoted(item.key()), false;
  }
  return true;
}

// Null means that the key is absent; a key whose value is a JSON null still gives a pointer. The
// pointer leads into the object and lives no longer than it does.
const Value* Member(const Value& object, std::string_view key) {
  auto it = object.find(key);
  return it != object.end() ? &*it : nullptr;
}

// The descendant named by a path of child names ("Panel/Label"); the object itself for "".
Object* ResolvePath(Object& from, std::string_view path) {
  // For "Panel/Label" the first turn finds the child Panel and leaves "Label"; the second finds
  // Label and empties the path, which ends the loop. An empty segment, as in "/Label" or
  // "Panel//Label", finds nothing.
  Object* current = &from;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (segment.empty()) return nullptr;
    Object* next = nullptr;
    for (const auto& child : current->Children()) {
      // The first live child of that name is taken, and there is no going back to a later namesake
      // if the rest of the path fails under it.
      if (!child->IsDestroyed() && child->Name() == segment) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // A trailing slash, as in "Panel/", would otherwise pass for "Panel".
    if (slash != std::string_view::npos && path.empty()) return nullptr;
  }
  return current;
}

// The index-th component on the object whose type has exactly this name.
Component* ComponentNamed(const Object& object, std::string_view typeName, int64_t index) {
  for (const auto& component : object.Components()) {
    // The exact name is compared, so a derived type does not answer to its base's name. Destroyed
    // components and other types do not use up the index: among Image, Label, Image, index 1 is
    // the second Image.
    if (component->IsDestroyed() || component->GetTypeInfo().Name() != typeName) continue;
    if (index-- == 0) return component.get();
  }
  return nullptr;
}

// A float that would overflow to infinity has no place in a scene, and could not be saved again.
bool CheckFloatRange(const Value& value, std::string& problem) {
  // A list of values still to check stands in for recursion, so deeply nested data does not use up
  // the call stack here.
  std::vector<const Value*> stack{&value};
  while (!stack.empty()) {
    const Value& item = *stack.back();
    stack.pop_back();
    // Integers need no check: even the largest 64-bit one is far below the largest float. A value
    // such as 1e39 fits a double but not a float, and is refused.
    if (item.is_number_float() && std::fabs(item.get<double>()) > std::numeric_limits<float>::max()) {
      return problem = "the number " + item.dump() + " is beyond the range of a float", false;
    }
    if (item.is_structured()) {
      for (const Value& inner : item) stack.push_back(&inner);
    }
  }
  return true;
}

// Tells SetPendingFields which values need the range check. A list is judged by its elements, and
// an event counts too, so the numbers inside its bindings are checked.
bool HoldsFloats(const FieldInfo& field) {
  const FieldType type = field.type == FieldType::List ? field.elementType : field.type;
  return type == FieldType::Float || type == FieldType::Vector2 || type == FieldType::Vector3 ||
         type == FieldType::Quaternion || type == FieldType::Color || type == FieldType::Event;
}

// A missing index means 0, the first component of the type. Negative numbers are refused, since
// ComponentNamed counts down to 0 and would not meet it.
bool ReadIndex(const Value& reference, int64_t& index, std::string& error) {
  index = 0;
  const Value* value = Member(reference, "index");
  if (value == nullptr) return true;
  if (!value->is_number_integer() || value->get<int64_t>() < 0)
    return error = "\"index\" is a whole number from 0", false;
  index = value->get<int64_t>();
  return true;
}

}  // namespace

// What one load keeps between its steps, which may run in different frames. Pass one makes objects
// and components and queues their fields in `pending`; pass two sets the fields, when the objects
// that references name exist. The queue points into the parsed documents, `spaces` and
// `objectWheres`, so those have to outlive it.
struct SceneReader::Build {
  // Resolves the references of one id space for the field codecs.
  class SpaceReader : public FieldReader {
   public:
    SpaceReader(Build& build, IdSpace& space) : m_build(build), m_space(space) {}

    bool ReadObject(const Value& value, Object*& object, std::string& error) override {
      return Find(value, kObjectRefKeys, object, error);
    }

    bool ReadComponent(const Value& value, const TypeInfo& wanted, Component*& component,
                       std::string& error) override {
      Object* object = nullptr;
      if (!Find(value, kComponentRefKeys, object, error)) return false;
      const Value* typeName = Member(value, "component");
      if (typeName == nullptr || !typeName->is_string()) {
        return error = "a component reference names its type: {\"object\": id, \"component\": \"Type\"}",
               false;
      }
      int64_t index = 0;
      if (!ReadIndex(value, index, error)) return false;
      const std::string& name = typeName->get_ref<const std::string&>();
      // The lookup goes by exact type name, and the IsA test below then decides whether the
      // component suits the field. A field that wants a base type therefore accepts a derived one,
      // named by its own type.
      component = ComponentNamed(*object, name, index);
      if (component == nullptr) {
        error = "object " + std::to_string(value["object"].get<int64_t>()) + " " + Quoted(object->Name()) +
                " has no component " + name + (index > 0 ? " number " + std::to_string(index) : "");
        return false;
      }
      if (!component->GetTypeInfo().IsA(wanted)) return error = name + " is not a " + wanted.Name(), false;
      return true;
    }

    bool ReadTemplate(const Value& value, Object*& templateObject, std::string& error) override {
      if (!value.is_object() || !CheckKeys(value, kTemplateRefKeys, error) || !Member(value, "template") ||
          !value["template"].is_string()) {
        // CheckKeys may already have named an unknown key; that message is more exact and is kept.
        if (error.empty()) error = "expected a template reference {\"template\": \"Name\"}";
        return false;
      }
      const std::string& name = value["template"].get_ref<const std::string&>();
      // In the scene file, a template from its own "templates" list hides a template file of the
      // same name. A template file has no such list, so its names go straight to the shared
      // copies.
      if (!m_space.isTemplateFile) {
        auto own = m_space.templatesByName.find(name);
        if (own != m_space.templatesByName.end()) return templateObject = own->second, true;
      }
      // May expand another template file in the middle of pass two, which adds to `spaces` and
      // `pending` while SetPendingFields is walking the queue.
      templateObject = m_build.SharedTemplate(name, error);
      return templateObject != nullptr;
    }

   private:
    // Looks the id up in this space alone, then follows the optional path down from that object.
    // The insides of an instance have their ids in another space, so {"object": 5, "path":
    // "Panel/Label"} is how the outer file reaches a label inside instance 5.
    bool Find(const Value& value, Keys keys, Object*& object, std::string& error) {
      const Value* id = value.is_object() ? Member(value, "object") : nullptr;
      if (id == nullptr || !id->is_number_integer())
        return error = "expected a reference {\"object\": id}", false;
      if (!CheckKeys(value, keys, error)) return false;
      auto found = m_space.objects.find(id->get<int64_t>());
      if (found == m_space.objects.end())
        return error = "no object with id " + std::to_string(id->get<int64_t>()), false;
      object = found->second;
      const Value* path = Member(value, "path");
      if (path == nullptr) return true;
      if (!path->is_string()) return error = "\"path\" is a text of child names", false;
      Object* inner = ResolvePath(*object, path->get_ref<const std::string&>());
      if (inner == nullptr) {
        return error = "object " + std::to_string(id->get<int64_t>()) + " " + Quoted(object->Name()) +
                       " has nothing at " + Quoted(path->get_ref<const std::string&>()),
               false;
      }
      object = inner;
      return true;
    }

    Build& m_build;
    IdSpace& m_space;
  };

  // The stages follow one another in this order, and the reader's steps assert the one they start
  // from. Fail moves to Failed, from which no step goes on.
  enum class Stage { Start, Read, Parsed, Created, Done, Failed };

  Build(World& w, std::string name, std::string path)
      : world(&w), sceneName(std::move(name)), file(std::move(path)) {
    // Done on construction, so that the scene types are registered before AddComponent asks for
    // one by name.
    RegisterSceneTypes(TypeRegistry::Instance());
  }

  // Returns false so that a step can end with it directly. Dropping ownedScene destroys the
  // half-built scene, after which `scene` and the object pointers in `spaces` and `pending` must
  // not be used.
  bool Fail(const std::string& detail) {
    failure = "Cannot load " + file + ": " + detail;
    stage = Stage::Failed;
    ownedScene.reset();
    return false;
  }

  // ---- parsing ----

  bool ParseDocument() {
    std::string syntax;
    if (!ParseJson(text, document, syntax)) return Fail(syntax);
    // The raw text has served its purpose, but `document` has to stay: entries and queued fields
    // point into it until pass two is over.
    text.clear();
    std::string problem;
    if (!document.is_object())
      return Fail("a scene file is an object with \"objects\" and \"templates\" lists");
    if (!CheckKeys(document, kSceneKeys, problem) || !CheckFormat(document, problem)) return Fail(problem);
    for (const char* list : {"objects", "templates"}) {
      // Either list may be missing. Index skips it, so a file with neither gives an empty scene.
      const Value* items = Member(document, list);
      if (items != nullptr && !items->is_array()) return Fail(Quoted(list) + " is a list");
    }
    return true;
  }

  static bool CheckFormat(const Value& document, std::string& problem) {
    const Value* format = Member(document, "format");
    // A file that gives no format is read as the current one.
    if (format == nullptr || (format->is_number_integer() && format->get<int64_t>() == kFormat)) return true;
    problem = "\"format\" is " + std::to_string(kFormat) + ", the only format this reader knows";
    return false;
  }

  // ---- pass one: entries to objects ----

  // Lists the entries of one file, checks their ids and parents, and links children in file order.
  static bool Index(const Value* objects, const Value* templates, std::vector<Entry>& entries,
                    std::string& problem) {
    // Both lists go into one vector and share one set of ids, so a template and a scene object
    // cannot use the same id. Ids are mapped to positions before parents are linked, which lets a
    // child stand ahead of its parent in the file.
    for (const Value* list : {objects, templates}) {
      if (list == nullptr) continue;
      const std::string listName = list == objects ? "objects" : "templates";
      for (size_t i = 0; i < list->size(); ++i) {
        Entry entry;
        if (!ReadEntry((*list)[i], entry, problem)) {
          problem = "item " + std::to_string(i) + " of " + Quoted(listName) + ": " + problem;
          return false;
        }
        entry.inTemplates = list == templates;
        entries.push_back(std::move(entry));
      }
    }
    std::unordered_map<int64_t, size_t> byId;
    for (size_t i = 0; i < entries.size(); ++i) {
      // emplace keeps the first holder of the id, so `it` leads to the earlier entry for the
      // message.
      auto [it, added] = byId.emplace(entries[i].id, i);
      if (!added) {
        problem = EntryWhere(entries[i]) + ": id " + std::to_string(entries[i].id) + " is already used by " +
                  EntryWhere(entries[it->second]);
        return false;
      }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      Entry& entry = entries[i];
      if (!entry.parent) continue;
      auto parent = byId.find(*entry.parent);
      if (parent == byId.end()) {
        problem = EntryWhere(entry) + ": no parent with id " + std::to_string(*entry.parent);
        return false;
      }
      // A tree lies wholly in one list. CreateObjects builds the two lists separately, and a tree
      // across both would be half template and half scene.
      if (entries[parent->second].inTemplates != entry.inTemplates) {
        problem = EntryWhere(entry) + ": parent " + std::to_string(*entry.parent) +
                  (entry.inTemplates ? " is not a template object" : " is a template object");
        return false;
      }
      // Entries are visited in file order, so the children of a parent are collected, and later
      // created, in that order.
      entries[parent->second].children.push_back(i);
    }
    return CheckReached(entries, byId, problem);
  }

  // Checks just what is needed to place the entry in its tree and name it in messages. Its other
  // keys are left to CreateObject or CreateInstance.
  static bool ReadEntry(const Value& json, Entry& entry, std::string& problem) {
    if (!json.is_object()) return problem = "expected an object", false;
    const Value* id = Member(json, "id");
    if (id == nullptr || !id->is_number_integer()) return problem = "expected a whole-number \"id\"", false;
    entry.json = &json;
    entry.id = id->get<int64_t>();
    const Value* instance = Member(json, "instance");
    const Value* name = Member(json, "name");
    entry.isInstance = instance != nullptr;
    if (instance != nullptr && !instance->is_string()) {
      return problem = "object " + std::to_string(entry.id) + ": \"instance\" is the name of a template file",
             false;
    }
    if (name != nullptr && !name->is_string()) {
      return problem = "object " + std::to_string(entry.id) + ": \"name\" is a text", false;
    }
    // This name is also the fallback for messages. An instance without a "name" shows its
    // template's name here, but the object built for it keeps the name of the template file's
    // root.
    entry.name = name != nullptr       ? name->get<std::string>()
                 : instance != nullptr ? instance->get<std::string>()
                                       : "Object";
    const Value* parent = Member(json, "parent");
    if (parent == nullptr) return true;
    if (!parent->is_number_integer())
      return problem = EntryWhere(entry) + ": \"parent\" is the id of an object", false;
    entry.parent = parent->get<int64_t>();
    return true;
  }

  // Every entry must hang from a root; one that does not sits on a loop of parents.
  static bool CheckReached(std::vector<Entry>& entries, const std::unordered_map<int64_t, size_t>& byId,
                           std::string& problem) {
    // Walks down from the roots with its own stack, as CheckDepth has not yet bounded the depth.
    // The walk ends because an entry has at most one parent and so is pushed at most once.
    std::vector<size_t> stack;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].parent) stack.push_back(i);
    }
    while (!stack.empty()) {
      Entry& entry = entries[stack.back()];
      stack.pop_back();
      entry.reached = true;
      for (size_t child : entry.children) {
        entries[child].depth = entry.depth + 1;
        stack.push_back(child);
      }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].reached) continue;
      std::unordered_set<size_t> seen;
      // Entry i may merely hang from the loop, so parents are followed until one repeats, and that
      // one lies on it. With 1 under 2, 2 under 3 and 3 under 2, starting at 1 visits 1, 2, 3 and
      // stops at 2. The lookups succeed because Index has found each parent and an unreached entry
      // is not a root.
      size_t at = i;
      while (seen.insert(at).second) at = byId.at(*entries[at].parent);
      std::string loop = std::to_string(entries[at].id);
      // Goes once round from `at`, giving "2 -> 3 -> 2" in that example, or "4 -> 4" for an object
      // that is its own parent.
      for (size_t step = byId.at(*entries[at].parent);; step = byId.at(*entries[step].parent)) {
        loop += " -> " + std::to_string(entries[step].id);
        if (step == at) break;
      }
      problem = EntryWhere(entries[at]) + ": its parents form a cycle (" + loop + ")";
      return false;
    }
    return true;
  }

  // Builds the entry and its children, under the parent or as a root (a template root when asked).
  bool CreateTree(std::vector<Entry>& entries, size_t index, Object* parent, bool asTemplate, IdSpace& space,
                  Object*& made, std::string& problem) {
    // The recursion is bounded because CheckDepth has passed this file's entries. The reference
    // stays good because the list no longer grows once Index is done.
    const Entry& entry = entries[index];
    const bool ok = entry.isInstance ? CreateInstance(entry, parent, asTemplate, space, made, problem)
                                     : CreateObject(entry, parent, asTemplate, space, made, problem);
    if (!ok) return false;
    // Within this space the id stands for the instance's root object; what lies inside the
    // instance is registered in a space of its own.
    space.objects[entry.id] = made;
    // Compares the name the object ended up with, not entry.name, since an unnamed instance takes
    // its name from the template file. Template references go by this name, so it has to be unique
    // within the space.
    if (asTemplate && !space.templatesByName.emplace(made->Name(), made).second) {
      return problem =
                 space.prefix + EntryWhere(entry) + ": another template is named " + Quoted(made->Name()),
             false;
    }
    for (size_t child : entry.children) {
      Object* childMade = nullptr;
      // Children are passed false: the root alone is registered as a template, and they belong to
      // it through their parent.
      if (!CreateTree(entries, child, made, false, space, childMade, problem)) return false;
    }
    return true;
  }

  // A parent decides first, so asTemplate matters for a root alone.
  Object& NewObject(const std::string& name, Object* parent, bool asTemplate) {
    if (parent != nullptr) return scene->CreateObject(name, parent);
    return asTemplate ? scene->CreateTemplate(name) : scene->CreateObject(name);
  }

  bool CreateObject(const Entry& entry, Object* parent, bool asTemplate, IdSpace& space, Object*& made,
                    std::string& problem) {
    // Kept in a deque because queued fields hold the address of this text; later additions to a
    // deque do not move its elements.
    const std::string& where = objectWheres.emplace_back(space.prefix + EntryWhere(entry));
    const Value& json = *entry.json;
    if (!CheckKeys(json, kObjectKeys, problem)) return problem = where + ": " + problem, false;
    made = &NewObject(entry.name, parent, asTemplate);
    SpaceReader reader(*this, space);
    if (!ApplyProperties(json, *made, reader, where, problem)) return false;
    const Value* components = Member(json, "components");
    if (components == nullptr) return true;
    if (!components->is_array()) return problem = where + ": \"components\" is a list", false;
    for (size_t i = 0; i < components->size(); ++i) {
      // Components are added in file order, which the "index" of references and overrides counts
      // by.
      if (!AddComponent((*components)[i], i, *made, space, where, problem)) return false;
    }
    return true;
  }

  // Name, tag, layer, active flag and local transform, as far as the entry gives them.
  static bool ApplyProperties(const Value& json, Object& object, FieldReader& reader,
                              const std::string& where, std::string& problem) {
    for (const auto& item : json.items()) {
      const std::string& key = item.key();
      // These keys shape the tree or are read elsewhere. The rest go to ApplyProperty, which
      // overrides use as well and which refuses them there as properties.
      if (key == "id" || key == "parent" || key == "instance" || key == "components" || key == "overrides")
        continue;
      if (!ApplyProperty(key, item.value(), object, reader, problem)) {
        problem = where + ", " + Quoted(key) + ": " + problem;
        return false;
      }
    }
    return true;
  }

  static bool ApplyProperty(const std::string& key, const Value& value, Object& object, FieldReader& reader,
                            std::string& problem) {
    if (key == "name" || key == "tag") {
      std::string text;
      if (!FieldCodec<std::string>::Read(value, text, reader, problem)) return false;
      key == "name" ? object.SetName(std::move(text)) : object.SetTag(std::move(text));
    } else if (key == "layer") {
      int layer = 0;
      if (!FieldCodec<int>::Read(value, layer, reader, problem)) return false;
      object.SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      if (!FieldCodec<bool>::Read(value, active, reader, problem)) return false;
      object.SetActive(active);
    } else if (key == "position" || key == "scale") {
      Vector3 vector;
      // The range is checked ahead of the conversion, which would turn a number too large for a
      // float into infinity.
      if (!CheckFloatRange(value, problem) || !FieldCodec<Vector3>::Read(value, vector, reader, problem))
        return false;
      key == "position" ? object.GetTransform().SetLocalPosition(vector)
                        : object.GetTransform().SetLocalScale(vector);
    } else if (key == "rotation") {
      // Read here, not through the field codec, so the quaternion is normalised once, as the
      // writer expects.
      float f[4] = {0, 0, 0, 1};
      // Three numbers mean Euler angles; anything else has to read as the four parts of a
      // quaternion. The general message of ReadFloats is replaced by one that names both forms.
      const bool euler = value.is_array() && value.size() == 3;
      if (!CheckFloatRange(value, problem)) return false;
      if (!detail::ReadFloats(value, f, euler ? 3 : 4, problem)) {
        return problem = "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]", false;
      }
      object.GetTransform().SetLocalRotation(euler ? Quaternion::Euler(f[0], f[1], f[2])
                                                   : Quaternion{f[0], f[1], f[2], f[3]});
    } else {
      return problem = "not a property of an object", false;
    }
    return true;
  }

  bool AddComponent(const Value& json, size_t index, Object& object, IdSpace& space, const std::string& where,
                    std::string& problem) {
    if (!json.is_object()) {
      return problem = where + ", component " + std::to_string(index) + ": expected an object", false;
    }
    const Value* typeName = Member(json, "type");
    if (typeName == nullptr || !typeName->is_string()) {
      return problem = where + ", component " + std::to_string(index) + ": expected a \"type\"", false;
    }
    const std::string& name = typeName->get_ref<const std::string&>();
    // Puts the place together only when a message needs it, as nearly all components load without
    // one.
    auto at = [&] { return where + ", component " + name; };
    if (!CheckKeys(json, kComponentKeys, problem)) return problem = at() + ": " + problem, false;
    const TypeInfo* type = FindType(name);
    if (type == nullptr) return problem = at() + ": no component type of that name", false;
    // A type that cannot be created and an AddComponent that gives nothing end in the same
    // message.
    Component* component = type->CanCreate() ? object.AddComponent(*type) : nullptr;
    if (component == nullptr) return problem = at() + ": that type cannot be placed on an object", false;
    if (const Value* enabled = Member(json, "enabled")) {
      if (!enabled->is_boolean()) return problem = at() + ", \"enabled\": expected true or false", false;
      component->SetEnabled(enabled->get<bool>());
    }
    const Value* fields = Member(json, "fields");
    if (fields == nullptr) return true;
    if (!fields->is_object())
      return problem = at() + ": \"fields\" is an object of field names and values", false;
    for (const auto& item : fields->items()) {
      const FieldInfo* field = type->FindField(item.key());
      if (field == nullptr)
        return problem = at() + ", field " + Quoted(item.key()) + ": no such field", false;
      // Queued, not set, because the value may refer to an object that has not been built yet. The
      // entry holds addresses: of the value inside the document, of the space and of the object's
      // place text.
      pending.push_back({&space, component, field, &item.value(), &where, {}});
    }
    return true;
  }

  // Type names repeat on every piece of a level: look each up in the registry once per load.
  const TypeInfo* FindType(const std::string& name) {
    // A name the registry does not know is stored as null, and AddComponent turns that into an
    // error.
    auto found = types.find(name);
    if (found == types.end()) found = types.emplace(name, TypeRegistry::Instance().Find(name)).first;
    return found->second;
  }

  // ---- template instances ----

  bool CreateInstance(const Entry& entry, Object* parent, bool asTemplate, IdSpace& space, Object*& made,
                      std::string& problem) {
    // A local text is enough here, because an override queued from it carries its own copy of its
    // place.
    const std::string where = space.prefix + EntryWhere(entry);
    const Value& json = *entry.json;
    if (!CheckKeys(json, kInstanceKeys, problem)) return problem = where + ": " + problem, false;
    const std::string& templateName = json["instance"].get_ref<const std::string&>();
    made = Expand(templateName, parent, asTemplate, where + ": ", problem);
    if (made == nullptr) return false;
    SpaceReader reader(*this, space);
    // Applied after the expansion, so what the entry gives replaces what the template file set on
    // its root. Ids are those of the outer file from here on.
    if (!ApplyProperties(json, *made, reader, where, problem)) return false;
    const Value* overrides = Member(json, "overrides");
    if (overrides == nullptr) return true;
    if (!overrides->is_array()) return problem = where + ": \"overrides\" is a list", false;
    for (size_t i = 0; i < overrides->size(); ++i) {
      // Runs before CreateTree adds the entry's own children, so a path finds objects that came
      // with the template, not ones the outer file hangs under the instance.
      if (!ApplyOverride((*overrides)[i], *made, space, where + ", override " + std::to_string(i), problem))
        return false;
    }
    return true;
  }

  // Builds a template file's one tree under the parent (or as a template root) with ids of its own;
  // `context` leads every message about its insides.
  Object* Expand(const std::string& templateName, Object* parent, bool asTemplate, const std::string& context,
                 std::string& problem) {
    // `expanding` holds the files whose trees are being built right now. If A places B and B
    // places A, the second A is refused with the chain "A > B > A", where the recursion would
    // otherwise not end.
    for (const std::string& open : expanding) {
      if (open != templateName) continue;
      std::string chain;
      for (const std::string& name : expanding) chain += name + " > ";
      problem = context + "template " + templateName + " includes itself (" + chain + templateName + ")";
      return nullptr;
    }
    std::string missing;
    const Value* templateDocument = templates.Find(templateName, missing);
    if (templateDocument == nullptr) return problem = context + missing, nullptr;
    // A fresh space for each expansion lets one template file be placed many times without its ids
    // clashing. The deque keeps `inner` in place while nested expansions add more.
    IdSpace& inner = spaces.emplace_back();
    // The context is the place that asked for the template, so for nested files the message reads
    // from the scene file inwards.
    inner.prefix = context + "template " + templateName + " (" + templates.PathOf(templateName) + "): ";
    inner.isTemplateFile = true;
    std::vector<Entry> entries;
    // Depth is measured from where the tree will stand: under an object with 3 parents above it,
    // levelsAbove is 4. Templates nested inside are measured again by their own Expand.
    if (!IndexTemplate(*templateDocument, entries, problem) ||
        !CheckDepth(entries, parent != nullptr ? DepthOf(*parent) + 1 : 0, problem)) {
      return problem = inner.prefix + problem, nullptr;
    }
    // Ends within the list, since IndexTemplate has made sure of exactly one root. The root need
    // not be the first entry.
    size_t root = 0;
    while (entries[root].parent) ++root;
    expanding.push_back(templateName);
    Object* made = nullptr;
    const bool ok = CreateTree(entries, root, parent, asTemplate, inner, made, problem);
    // Popped before the result is looked at, so the list is balanced on failure too.
    expanding.pop_back();
    if (!ok) return nullptr;
    // The root already has a link when it is itself an instance of another template. That link is
    // reused, and the outer template's name replaces the inner one.
    auto* link = made->GetComponent<TemplateLink>();
    if (link == nullptr) link = made->AddComponent<TemplateLink>();
    link->templateName = templateName;
    return made;
  }

  static bool IndexTemplate(const Value& document, std::vector<Entry>& entries, std::string& problem) {
    if (!document.is_object())
      return problem = "a template file is an object with an \"objects\" list", false;
    if (!CheckKeys(document, kTemplateFileKeys, problem) || !CheckFormat(document, problem)) return false;
    const Value* objects = Member(document, "objects");
    if (objects == nullptr || !objects->is_array())
      return problem = "a template file has an \"objects\" list", false;
    if (!Index(objects, nullptr, entries, problem)) return false;
    size_t roots = 0;
    // With entries present but no root among them, Index has already reported a cycle, so a count
    // of 0 here means an empty list.
    for (const Entry& entry : entries) roots += entry.parent ? 0 : 1;
    if (roots != 1)
      return problem = "a template file holds one root object, not " + std::to_string(roots), false;
    return true;
  }

  // An override sets one field or property of an object inside the instance; its references name
  // objects of the file that holds the instance.
  bool ApplyOverride(const Value& json, Object& root, IdSpace& space, std::string where,
                     std::string& problem) {
    if (!json.is_object()) return problem = where + ": expected an object", false;
    if (!CheckKeys(json, kOverrideKeys, problem)) return problem = where + ": " + problem, false;
    const Value* path = Member(json, "object");
    if (path != nullptr && !path->is_string())
      return problem = where + ": \"object\" is a path of child names", false;
    // Without an "object" the path is empty, and ResolvePath answers with the instance's root.
    const std::string pathText = path != nullptr ? path->get<std::string>() : "";
    where += " (" + Quoted(pathText) + ")";
    Object* target = ResolvePath(root, pathText);
    if (target == nullptr) return problem = where + ": no object at that path in the instance", false;
    const Value* value = Member(json, "value");
    if (value == nullptr) return problem = where + ": expected a \"value\"", false;
    Component* component = nullptr;
    if (const Value* typeName = Member(json, "component")) {
      if (!typeName->is_string()) return problem = where + ": \"component\" is a type name", false;
      where += ", component " + typeName->get<std::string>();
      int64_t index = 0;
      if (!ReadIndex(json, index, problem)) return problem = where + ": " + problem, false;
      component = ComponentNamed(*target, typeName->get_ref<const std::string&>(), index);
      if (component == nullptr) return problem = where + ": no such component on that object", false;
    }
    const Value* field = Member(json, "field");
    const Value* property = Member(json, "property");
    // The first comparison is true when both names are given or neither is, so exactly one of them
    // gets through.
    if ((field == nullptr) == (property == nullptr) || (field != nullptr && !field->is_string()) ||
        (property != nullptr && !property->is_string())) {
      return problem = where + ": expected either a \"field\" or a \"property\" name", false;
    }
    if (field != nullptr) {
      where += ", field " + Quoted(field->get_ref<const std::string&>());
      if (component == nullptr) return problem = where + ": a field override names its \"component\"", false;
      const FieldInfo* info = component->GetTypeInfo().FindField(field->get_ref<const std::string&>());
      if (info == nullptr) return problem = where + ": no such field", false;
      // Queued behind the fields of the template's own objects, which Expand has already added, so
      // the override is set last. If the template gives 3 and the override 5, pass two reads 3 and
      // then 5. For nested instances the outermost override comes last in the same way.
      pending.push_back({&space, component, info, value, nullptr, where});
      return true;
    }
    const std::string& name = property->get_ref<const std::string&>();
    where += ", property " + Quoted(name);
    if (component != nullptr) {
      // Unlike a field, "enabled" takes effect at once in pass one, because it refers to nothing.
      if (name != "enabled") return problem = where + ": a component's only property is \"enabled\"", false;
      if (!value->is_boolean()) return problem = where + ": expected true or false", false;
      component->SetEnabled(value->get<bool>());
      return true;
    }
    // Paths in overrides and references find objects by name, and a renamed one would drop out of
    // their reach. The root is refused here as well; its name is set by the instance entry's own
    // "name".
    if (name == "name") return problem = where + ": an instance's insides keep their names", false;
    SpaceReader reader(*this, space);
    if (!ApplyProperty(name, *value, *target, reader, problem))
      return problem = where + ": " + problem, false;
    return true;
  }

  // The scene's one copy of a template file that template fields name, made on first use.
  Object* SharedTemplate(const std::string& name, std::string& problem) {
    // Returning the stored copy also lets template files name each other, or themselves, in
    // fields. Their fields wait in `pending` until the copy is stored, so the second request finds
    // it and nothing is expanded without end.
    auto found = sharedTemplates.find(name);
    if (found != sharedTemplates.end()) return found->second;
    Object* made = Expand(name, nullptr, true, "", problem);
    if (made == nullptr) return nullptr;
    // The link is there, since Expand puts one on the root it returns.
    made->GetComponent<TemplateLink>()->isSharedTemplate = true;
    sharedTemplates.emplace(name, made);
    return made;
  }

  // ---- pass two: fields ----

  bool SetPendingFields(std::string& problem) {
    // By index: a template field may bring in a template file whose own fields join the list.
    for (size_t i = 0; i < pending.size(); ++i) {
      // A copy, not a reference: reading a template field may append to `pending`, and the vector
      // may then move its elements.
      const PendingField item = pending[i];
      SpaceReader reader(*this, *item.space);
      std::string reason;
      // The order matters. The range check comes ahead of the conversion to float, and
      // CheckBindings runs only on a value the field's reader has accepted, because CheckEvent
      // takes "target" and "operation" out of a binding without testing for them.
      if ((HoldsFloats(*item.field) && !CheckFloatRange(*item.value, reason)) ||
          !item.field->read(*item.component, *item.value, reader, reason) ||
          !CheckBindings(*item.field, *item.value, reader, reason)) {
        problem = item.Where() + ": " + reason;
        return false;
      }
    }
    pending.clear();
    return true;
  }

  // Every binding must name an operation its target has, with an argument that operation takes.
  static bool CheckBindings(const FieldInfo& field, const Value& value, FieldReader& reader,
                            std::string& error) {
    if (field.type == FieldType::Event) return CheckEvent(value, reader, error);
    // Fields other than events and lists of events have no bindings to check.
    if (field.type != FieldType::List || field.elementType != FieldType::Event) return true;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!CheckEvent(value[i], reader, error))
        return error = "item " + std::to_string(i) + ": " + error, false;
    }
    return true;
  }

  static bool CheckEvent(const Value& value, FieldReader& reader, std::string& error) {
    if (!value.is_array()) return true;
    for (size_t i = 0; i < value.size(); ++i) {
      const Value& binding = value[i];
      const std::string where = "binding " + std::to_string(i) + ": ";
      Component* target = nullptr;
      // Asking for the base type Component lets a target of any component type through; whether it
      // suits is decided by the operation lookup below.
      if (!reader.ReadComponent(binding["target"], TypeOf<Component>(), target, error))
        return error = where + error, false;
      const std::string& name = binding["operation"].get_ref<const std::string&>();
      const OperationInfo* operation = target->GetTypeInfo().FindOperation(name);
      if (operation == nullptr) {
        return error = where + target->GetTypeInfo().Name() + " has no operation " + Quoted(name), false;
      }
      const Value* argumentValue = Member(binding, "argument");
      // A binding that gives no argument passes without a look at what the operation takes.
      if (argumentValue == nullptr) continue;
      Argument argument;
      Argument converted;
      if (!detail::ReadArgument(*argumentValue, argument, reader, error)) return error = where + error, false;
      // The conversion is a trial and its result is dropped. It makes an unsuitable argument fail
      // the load, with the operation named, and not wait until the event fires.
      if (!ConvertArgument(argument, operation->argument, converted)) {
        return error = where + target->GetTypeInfo().Name() + "." + name + " takes " +
                       ArgumentKindName(operation->argument) + ", not the argument given",
               false;
      }
    }
    return true;
  }

  World* world;
  std::string sceneName;
  std::string file;
  std::string text;
  Value document;
  // Holds the scene from CreateObjects until TakeScene or Fail. It stays empty in ExpandTemplate,
  // where the scene belongs to the caller.
  std::unique_ptr<Scene> ownedScene;
  // The scene being built into, owned or not; NewObject uses this pointer in both cases.
  Scene* scene = nullptr;
  TemplateLibrary templates;
  std::deque<IdSpace> spaces;  // a deque, so pending fields keep pointing at their space
  // Set in the order queued, which is what lets overrides follow the template's own values.
  std::vector<PendingField> pending;
  std::deque<std::string> objectWheres;  // each object's place for messages; pending fields point here
  std::unordered_map<std::string, const TypeInfo*> types;
  std::vector<std::string> expanding;  // template files being expanded, outermost first
  std::map<std::string, Object*, std::less<>> sharedTemplates;
  std::string failure;
  Stage stage = Stage::Start;
};

SceneReader::SceneReader(World& world, std::string sceneName, std::string filePath)
    : m_build(std::make_unique<Build>(world, std::move(sceneName), std::move(filePath))) {}

SceneReader::~SceneReader() = default;

// The steps are called in the order ReadFile or SetText, Parse, CreateObjects, SetFields,
// TakeScene. When one returns false, Error has the message and the later ones must not be called.
bool SceneReader::ReadFile() {
  assert(m_build->stage == Build::Stage::Start);
  if (!DataPaths::ReadText(m_build->file, m_build->text)) return m_build->Fail("cannot read the file");
  m_build->stage = Build::Stage::Read;
  return true;
}

// Takes the place of ReadFile for text already in memory. The path given to the constructor then
// serves only as the label in messages.
void SceneReader::SetText(std::string text) {
  assert(m_build->stage == Build::Stage::Start);
  m_build->text = std::move(text);
  m_build->stage = Build::Stage::Read;
}

bool SceneReader::Parse() {
  assert(m_build->stage == Build::Stage::Read);
  if (!m_build->ParseDocument()) return false;
  m_build->stage = Build::Stage::Parsed;
  return true;
}

bool SceneReader::CreateObjects() {
  Build& b = *m_build;
  assert(b.stage == Build::Stage::Parsed);
  // The objects go into a scene of their own, so a file that fails here leaves the active scene
  // alone.
  b.ownedScene = b.world->NewScene(b.sceneName);
  b.scene = b.ownedScene.get();
  IdSpace& space = b.spaces.emplace_back();
  // Local to this step: queued fields point at the JSON and at the place texts, not at entries, so
  // the list may go when the step ends.
  std::vector<Entry> entries;
  std::string problem;
  if (!Build::Index(Member(b.document, "objects"), Member(b.document, "templates"), entries, problem) ||
      !CheckDepth(entries, 0, problem)) {
    return b.Fail(problem);
  }
  // Scene objects first, then templates, each list's roots in file order.
  for (bool templateRoots : {false, true}) {
    for (size_t i = 0; i < entries.size(); ++i) {
      // Entries with a parent are skipped, as CreateTree reaches them from their root.
      if (entries[i].parent || entries[i].inTemplates != templateRoots) continue;
      Object* made = nullptr;
      if (!b.CreateTree(entries, i, nullptr, templateRoots, space, made, problem)) return b.Fail(problem);
    }
  }
  b.stage = Build::Stage::Created;
  return true;
}

bool SceneReader::SetFields() {
  Build& b = *m_build;
  assert(b.stage == Build::Stage::Created);
  std::string problem;
  // Fields of template files that turn up on the way are set in the same call, so this one step
  // may also read files and create objects.
  if (!b.SetPendingFields(problem)) return b.Fail(problem);
  b.stage = Build::Stage::Done;
  return true;
}

const std::string& SceneReader::Error() const { return m_build->failure; }

std::unique_ptr<Scene> SceneReader::TakeScene() {
  // Gives null before SetFields has succeeded and after a failure. A second call gives null as
  // well, the scene having been handed over.
  if (m_build->stage != Build::Stage::Done) return nullptr;
  return std::move(m_build->ownedScene);
}

std::unique_ptr<Scene> SceneReader::LoadFile(World& world, const std::string& sceneName,
                                             const std::string& path) {
  SceneReader reader(world, sceneName, path);
  // The chain stops at the first step that fails, so there is a single message to log.
  if (reader.ReadFile() && reader.Parse() && reader.CreateObjects() && reader.SetFields())
    return reader.TakeScene();
  Log::Warning(reader.Error());
  return nullptr;
}

std::unique_ptr<Scene> SceneReader::LoadText(World& world, const std::string& sceneName, std::string text,
                                             const std::string& fileLabel) {
  SceneReader reader(world, sceneName, fileLabel);
  reader.SetText(std::move(text));
  if (reader.Parse() && reader.CreateObjects() && reader.SetFields()) return reader.TakeScene();
  Log::Warning(reader.Error());
  return nullptr;
}

// Builds a template into a scene that already exists, using a Build for this one call. Messages go
// to the caller through `error` and nothing is logged, which is why the file name can be empty.
Object* SceneReader::ExpandTemplate(Scene& scene, std::string_view templateName, std::string& error) {
  Build build(scene.GetWorld(), scene.Name(), "");
  // Set without ownedScene, so the scene outlives this Build.
  build.scene = &scene;
  build.spaces.emplace_back();
  Object* made = build.Expand(std::string(templateName), nullptr, true, "", error);
  // Fields are set before the object is returned, so the caller gets a template whose references
  // are already resolved.
  if (made == nullptr || !build.SetPendingFields(error)) return nullptr;
  return made;
}

}  // namespace engine
