// The scene writer: stable ids, fixed key order, exact numbers, instances with their overrides.
#include "engine/scene/SceneWriter.h"

#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TemplateLink.h"

namespace engine {
namespace {

// Turns a scene into JSON text in two passes. Plan first walks the live objects depth first, gives
// out ids, and compares each object that carries a TemplateLink with a fresh expansion of its
// template to decide whether it can be written as an instance. Entries then writes one JSON entry
// per planned object, in full or as differences from the expansion. The planning of both scene
// objects and templates has to finish before any entry is written, because references are resolved
// through the placements it records.
std::vector<const Object*> LiveChildren(const Object& object) {
  std::vector<const Object*> children;
  for (const auto& child : object.Children()) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

// Destroyed components are left out, so indexes and instance matching count only what the file
// will hold.
std::vector<const Component*> LiveComponents(const Object& object) {
  std::vector<const Component*> components;
  for (const auto& component : object.Components()) {
    if (!component->IsDestroyed()) components.push_back(component.get());
  }
  return components;
}

// Where a component stands among the object's components of exactly its type.
int64_t IndexAmongSameType(const Component& component) {
  // For components A, B, A the second A gets 1 and the first gets 0. Type infos are compared by
  // address, so a component of a derived type does not count.
  int64_t index = 0;
  for (const Component* other : LiveComponents(component.GetObject())) {
    if (other == &component) break;
    if (&other->GetTypeInfo() == &component.GetTypeInfo()) ++index;
  }
  return index;
}

// Lists of doubles count too, as Tidy has to keep them away from the float shortening just like
// single doubles.
bool IsDoubleField(const FieldInfo& field) {
  return field.type == FieldType::Double ||
         (field.type == FieldType::List && field.elementType == FieldType::Double);
}

// RotationToWrite works on the floats themselves, so it comes before the shortening. The
// components go out in x, y, z, w order.
Value RotationValue(const Quaternion& rotation) {
  const Quaternion written = RotationToWrite(rotation);
  const float f[4] = {written.x, written.y, written.z, written.w};
  Value value = detail::WriteFloats(f, 4);
  ShortenFloats(value);
  return value;
}

// A value that does not read as four floats is left as it was, and the reason is dropped.
void FixRotation(Value& value) {
  float f[4] = {};
  std::string unused;
  if (detail::ReadFloats(value, f, 4, unused)) value = RotationValue({f[0], f[1], f[2], f[3]});
}

// A field's value as the file holds it: rotations that read back exactly, floats at their shortest.
void Tidy(Value& value, const FieldInfo& field) {
  if (field.type == FieldType::Quaternion) FixRotation(value);
  if (field.type == FieldType::List && field.elementType == FieldType::Quaternion && value.is_array()) {
    for (Value& item : value) FixRotation(item);
  }
  // Doubles are skipped because shortening them as floats would cost them digits.
  if (!IsDoubleField(field)) ShortenFloats(value);
}

Value VectorValue(const Vector3& vector) {
  const float f[3] = {vector.x, vector.y, vector.z};
  Value value = detail::WriteFloats(f, 3);
  ShortenFloats(value);
  return value;
}

// Compared exactly, with no tolerance, so the smallest change is still written. Zero and minus
// zero count as equal, and a NaN differs even from itself.
bool SameVector(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A quaternion and its negation turn an object the same way but count as different here.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// An object written as an instance: how its tree lines up with a fresh expansion of its template.
struct InstancePlan {
  // Owned by the writer's scratch scene and shared by all instances of the same template.
  const Object* expansion = nullptr;
  // Filled in the order Match visits the trees, a parent before its children, which also fixes the
  // order of the overrides in the file.
  std::vector<std::pair<const Object*, const Object*>> pairs;  // (scene object, expansion object), root first
  // The root's path is empty; a Hand below a child Arm has "Arm/Hand".
  std::unordered_map<const Object*, std::string> paths;        // scene object -> path inside the instance
  // Used by ExpansionWriter to turn a reference inside the expansion into one to the scene's
  // matching object.
  std::unordered_map<const Object*, const Object*> toScene;    // expansion object -> scene object
  std::unordered_map<const Component*, const Component*> componentsToScene;
  // If the template's root has two children and the scene object has three, this is 2, and only
  // the child at index 2 gets an entry of its own.
  size_t ownChildrenFrom = 0;  // the root's children from here on are the scene's own
};

// Fields are written through the FieldWriter calls, which look up what planning recorded. A Writer
// serves a single Write call, since ids go on counting and plans are kept.
class Writer : public FieldWriter {
 public:
  // Registering here lets a scene be written even if no scene file was read before.
  explicit Writer(const Scene& scene) : m_scene(scene) { RegisterSceneTypes(TypeRegistry::Instance()); }

  std::string Write() {
    std::vector<const Object*> objects;
    std::vector<const Object*> templates;
    for (const auto& root : m_scene.Roots()) {
      if (!root->IsDestroyed()) Plan(*root, objects);
    }
    // Template ids carry on from the object ids: after three planned objects the first template
    // gets 4.
    for (const auto& root : m_scene.Templates()) {
      if (root->IsDestroyed()) continue;
      const auto* link = root->GetComponent<TemplateLink>();
      // A shared template's copy comes from its own file, so it gets no entry; WriteTemplate
      // refers to it by name instead.
      if (link == nullptr || !link->isSharedTemplate) Plan(*root, templates);
    }
    OrderedValue document = OrderedValue::object();
    document["format"] = 1;
    document["objects"] = Entries(objects);
    if (!templates.empty()) document["templates"] = Entries(templates);
    return FormatJson(document);
  }

  // An object inside an instance is named by the instance's id plus its path, such as object 5
  // with path "Arm/Hand". Destroyed objects and those without a placement become null.
  Value WriteObject(const Object* object) override {
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    auto found = m_placements.find(object);
    if (found == m_placements.end()) return nullptr;
    Value reference = Value::object();
    reference["object"] = found->second.first;
    if (!found->second.second.empty()) reference["path"] = found->second.second;
    return reference;
  }

  // Extends the reference to the owning object, so it is null whenever that one is. The index is
  // left out for the first component of its type.
  Value WriteComponent(const Component* component) override {
    if (component == nullptr || component->IsDestroyed()) return nullptr;
    Value reference = WriteObject(&component->GetObject());
    if (reference.is_null()) return nullptr;
    reference["component"] = component->GetTypeInfo().Name();
    if (const int64_t index = IndexAmongSameType(*component); index > 0) reference["index"] = index;
    return reference;
  }

  // A shared template is named by its file, a template of this scene by its object name. Anything
  // else, such as a child of a template or a template of another scene, becomes null.
  Value WriteTemplate(const Object* templateObject) override {
    if (templateObject == nullptr || templateObject->IsDestroyed()) return nullptr;
    const auto* link = templateObject->GetComponent<TemplateLink>();
    if (link != nullptr && link->isSharedTemplate) return Value{{"template", link->templateName}};
    const bool ownTemplate = templateObject->IsTemplate() && templateObject->Parent() == nullptr &&
                             &templateObject->GetScene() == &m_scene;
    return ownTemplate ? Value{{"template", templateObject->Name()}} : Value(nullptr);
  }

 private:
  // Writes the expansion's references as the scene objects that line up with them.
  class ExpansionWriter : public FieldWriter {
   public:
    ExpansionWriter(Writer& writer, const InstancePlan& plan) : m_writer(writer), m_plan(plan) {}
    // If a field in the expansion points at the expansion's Arm, this writes the instance's id
    // with path "Arm", just as the scene's own component does, so an untouched reference does not
    // show up as an override. A target outside the expansion becomes null.
    Value WriteObject(const Object* object) override {
      auto found = m_plan.toScene.find(object);
      return found != m_plan.toScene.end() ? m_writer.WriteObject(found->second) : Value(nullptr);
    }
    Value WriteComponent(const Component* component) override {
      auto found = m_plan.componentsToScene.find(component);
      return found != m_plan.componentsToScene.end() ? m_writer.WriteComponent(found->second)
                                                     : Value(nullptr);
    }
    // Templates are not part of the expanded tree, so they need no translation.
    Value WriteTemplate(const Object* templateObject) override {
      return m_writer.WriteTemplate(templateObject);
    }

   private:
    Writer& m_writer;
    const InstancePlan& m_plan;
  };

  // ---- planning: ids in scene order, and which objects are written as instances ----

  void Plan(const Object& object, std::vector<const Object*>& entries) {
    // Ids start at 1, and a parent's id is lower than those of its children.
    const int64_t id = ++m_lastId;
    m_placements[&object] = {id, ""};
    entries.push_back(&object);
    std::vector<const Object*> children = LiveChildren(object);
    size_t ownFrom = 0;
    // Children before this index are covered by the instance and get neither an id nor an entry.
    // For an object that is no instance the index stays 0, so each live child is planned.
    if (PlanInstance(object, id)) ownFrom = m_instances.at(&object).ownChildrenFrom;
    for (size_t i = ownFrom; i < children.size(); ++i) Plan(*children[i], entries);
  }

  // On false the object is written in full by ObjectEntry and its children get entries of their
  // own.
  bool PlanInstance(const Object& object, int64_t id) {
    const auto* link = object.GetComponent<TemplateLink>();
    if (link == nullptr) return false;
    const Object* expansion = Expansion(link->templateName);
    if (expansion == nullptr) return false;
    // Match fills the plan as it goes, so after a mismatch it is half filled and is dropped along
    // with this local.
    InstancePlan plan;
    plan.expansion = expansion;
    if (!Match(object, *expansion, true, "", plan)) return false;
    // Placements are recorded only once the whole tree has matched. Inner objects share the
    // instance's id and differ by path; the root already has its placement from Plan.
    for (const auto& [sceneObject, path] : plan.paths) {
      if (sceneObject != &object) m_placements[sceneObject] = {id, path};
    }
    m_instances.emplace(&object, std::move(plan));
    return true;
  }

  // The template expanded on its own, once per write; none when its file no longer reads.
  const Object* Expansion(const std::string& templateName) {
    // Failures are kept as null, so a template that cannot be expanded is tried only once.
    auto found = m_expansions.find(templateName);
    if (found != m_expansions.end()) return found->second;
    if (!m_scratch) m_scratch = m_scene.GetWorld().NewScene("");
    std::string error;
    // The name is checked before it is used to find a file. The error text is not reported, as the
    // object can still be written in full.
    const Object* made = DataPaths::IsPlainName(templateName)
                             ? SceneReader::ExpandTemplate(*m_scratch, templateName, error)
                             : nullptr;
    m_expansions.emplace(templateName, made);
    return made;
  }

  // Same shape: inner objects with the same names (each findable by its path), the same component
  // types in the same order, the same children; the root may hold children of the scene's own.
  static bool Match(const Object& object, const Object& expansion, bool isRoot, const std::string& path,
                    InstancePlan& plan) {
    // The root may be renamed, since InstanceEntry writes its name; an inner name is a step in a
    // path and has to agree.
    if (!isRoot && object.Name() != expansion.Name()) return false;
    const std::vector<const Component*> components = LiveComponents(object);
    const std::vector<const Component*> expected = LiveComponents(expansion);
    if (components.size() != expected.size()) return false;
    for (size_t i = 0; i < components.size(); ++i) {
      // Order counts as well as type, because InstanceEntry later pairs the components by
      // position.
      if (&components[i]->GetTypeInfo() != &expected[i]->GetTypeInfo()) return false;
      plan.componentsToScene[expected[i]] = components[i];
    }
    plan.pairs.emplace_back(&object, &expansion);
    plan.paths[&object] = path;
    plan.toScene[&expansion] = &object;
    const std::vector<const Object*> children = LiveChildren(object);
    const std::vector<const Object*> expectedChildren = LiveChildren(expansion);
    // Only the root may have extra children. With a child added further down, the whole tree is
    // written in full.
    if (isRoot ? children.size() < expectedChildren.size() : children.size() != expectedChildren.size())
      return false;
    for (size_t i = 0; i < expectedChildren.size(); ++i) {
      const std::string& name = children[i]->Name();
      // A child called "a/b" would read as b inside a, and an empty name gives no path step at
      // all.
      if (name.empty() || name.find('/') != std::string::npos) return false;
      for (size_t earlier = 0; earlier < i; ++earlier) {
        // With two siblings of the same name a path could not tell them apart.
        if (children[earlier]->Name() == name) return false;
      }
      if (!Match(*children[i], *expectedChildren[i], false, path.empty() ? name : path + "/" + name, plan))
        return false;
    }
    if (isRoot) plan.ownChildrenFrom = expectedChildren.size();
    return true;
  }

  // ---- writing ----

  OrderedValue Entries(const std::vector<const Object*>& objects) {
    OrderedValue list = OrderedValue::array();
    for (const Object* object : objects) {
      auto instance = m_instances.find(object);
      list.push_back(instance != m_instances.end() ? InstanceEntry(*object, instance->second)
                                                   : ObjectEntry(*object));
    }
    return list;
  }

  void WriteHead(const Object& object, OrderedValue& entry) {
    // The id and instance keys come first because OrderedValue keeps keys in the order they are
    // added.
    entry["id"] = m_placements.at(&object).first;
    // A TemplateLink alone is not enough: an object that failed to match has one too, but no plan.
    if (const auto* link = object.GetComponent<TemplateLink>(); link && m_instances.count(&object)) {
      entry["instance"] = link->templateName;
    }
  }

  void WriteParent(const Object& object, OrderedValue& entry) {
    // The id is enough without a path, since extra children are allowed only at an instance's root
    // and so a written parent has an entry itself. Plan placed it before its children, so the
    // lookup succeeds.
    if (object.Parent() != nullptr) entry["parent"] = m_placements.at(object.Parent()).first;
  }

  // A property at its default is left out: active, tag "Untagged", layer 0, zero position,
  // identity rotation and unit scale.
  OrderedValue ObjectEntry(const Object& object) {
    OrderedValue entry = OrderedValue::object();
    WriteHead(object, entry);
    entry["name"] = object.Name();
    WriteParent(object, entry);
    if (!object.ActiveSelf()) entry["active"] = false;
    if (object.Tag() != "Untagged") entry["tag"] = object.Tag();
    if (object.Layer() != 0) entry["layer"] = object.Layer();
    const Transform& transform = object.GetTransform();
    if (!SameVector(transform.LocalPosition(), Vector3::Zero()))
      entry["position"] = VectorValue(transform.LocalPosition());
    if (!SameRotation(transform.LocalRotation(), Quaternion::Identity())) {
      entry["rotation"] = RotationValue(transform.LocalRotation());
    }
    if (!SameVector(transform.LocalScale(), Vector3::One()))
      entry["scale"] = VectorValue(transform.LocalScale());
    OrderedValue components = OrderedValue::array();
    // Components keep their order, which the index in component references counts on.
    for (const Component* component : LiveComponents(object))
      components.push_back(ComponentEntry(*component));
    if (!components.empty()) entry["components"] = std::move(components);
    return entry;
  }

  OrderedValue ComponentEntry(const Component& component) {
    OrderedValue entry = OrderedValue::object();
    entry["type"] = component.GetTypeInfo().Name();
    if (!component.Enabled()) entry["enabled"] = false;
    OrderedValue fields = OrderedValue::object();
    for (const FieldInfo* field : component.GetTypeInfo().AllFields()) {
      Value value = FieldValue(component, *field, *this);
      // Both sides have been through Tidy, so a field is left out only when it would be written
      // exactly like its default.
      if (value != DefaultValue(*field)) fields[field->name] = OrderedValue(std::move(value));
    }
    if (!fields.empty()) entry["fields"] = std::move(fields);
    return entry;
  }

  // Scene and expansion values both pass through here, so they are compared in the form the file
  // holds.
  static Value FieldValue(const Component& component, const FieldInfo& field, FieldWriter& writer) {
    Value value = field.write(component, writer);
    Tidy(value, field);
    return value;
  }

  // Tidied once per field and then kept. A float 0.1 widened to double is 0.10000000149011612, so
  // an untidied default would differ from the shortened value and the field would be written
  // needlessly. The returned reference survives later inserts, as unordered_map does not move its
  // elements.
  const Value& DefaultValue(const FieldInfo& field) {
    auto found = m_defaults.find(&field);
    if (found != m_defaults.end()) return found->second;
    Value value = field.defaultValue;
    Tidy(value, field);
    return m_defaults.emplace(&field, std::move(value)).first->second;
  }

  // Changes to the root's own properties become keys of the entry itself. Changes to inner
  // objects, and to components anywhere including the root, go into the overrides list.
  OrderedValue InstanceEntry(const Object& object, const InstancePlan& plan) {
    const Object& expansion = *plan.expansion;
    OrderedValue entry = OrderedValue::object();
    WriteHead(object, entry);
    if (object.Name() != expansion.Name()) entry["name"] = object.Name();
    WriteParent(object, entry);
    const OrderedValue properties = Properties(object, expansion);
    for (const auto& [key, value] : properties.items()) entry[key] = value;
    OrderedValue overrides = OrderedValue::array();
    ExpansionWriter expansionWriter(*this, plan);
    for (const auto& [sceneObject, expanded] : plan.pairs) {
      const std::string& path = plan.paths.at(sceneObject);
      // The root's properties were written above, so only inner objects add property overrides,
      // such as object "Arm", property "active", value false.
      if (sceneObject != &object) {
        const OrderedValue changed = Properties(*sceneObject, *expanded);
        for (const auto& [key, value] : changed.items()) {
          overrides.push_back({{"object", path}, {"property", key}, {"value", value}});
        }
      }
      const std::vector<const Component*> components = LiveComponents(*sceneObject);
      const std::vector<const Component*> expected = LiveComponents(*expanded);
      // Match made sure that both lists have the same length and types, so one index serves both.
      for (size_t i = 0; i < components.size(); ++i) {
        ComponentOverrides(*components[i], *expected[i], path, expansionWriter, overrides);
      }
    }
    if (!overrides.empty()) entry["overrides"] = std::move(overrides);
    return entry;
  }

  // The object properties that differ from the expansion's.
  static OrderedValue Properties(const Object& object, const Object& expansion) {
    // Names are not compared here: inner ones are equal after Match, and InstanceEntry handles the
    // root's.
    OrderedValue properties = OrderedValue::object();
    if (object.ActiveSelf() != expansion.ActiveSelf()) properties["active"] = object.ActiveSelf();
    if (object.Tag() != expansion.Tag()) properties["tag"] = object.Tag();
    if (object.Layer() != expansion.Layer()) properties["layer"] = object.Layer();
    const Transform& mine = object.GetTransform();
    const Transform& theirs = expansion.GetTransform();
    if (!SameVector(mine.LocalPosition(), theirs.LocalPosition()))
      properties["position"] = VectorValue(mine.LocalPosition());
    if (!SameRotation(mine.LocalRotation(), theirs.LocalRotation())) {
      properties["rotation"] = RotationValue(mine.LocalRotation());
    }
    if (!SameVector(mine.LocalScale(), theirs.LocalScale()))
      properties["scale"] = VectorValue(mine.LocalScale());
    return properties;
  }

  void ComponentOverrides(const Component& component, const Component& expanded, const std::string& path,
                          ExpansionWriter& expansionWriter, OrderedValue& overrides) {
    // Each override carries its full address: path, component type, and an index for the second
    // and later components of that type. The path is empty for the root.
    auto target = [&] {
      OrderedValue item = OrderedValue::object();
      item["object"] = path;
      item["component"] = component.GetTypeInfo().Name();
      if (const int64_t index = IndexAmongSameType(component); index > 0) item["index"] = index;
      return item;
    };
    if (component.Enabled() != expanded.Enabled()) {
      OrderedValue item = target();
      item["property"] = "enabled";
      item["value"] = component.Enabled();
      overrides.push_back(std::move(item));
    }
    for (const FieldInfo* field : component.GetTypeInfo().AllFields()) {
      Value value = FieldValue(component, *field, *this);
      // The expansion's side goes through ExpansionWriter so that references compare as scene
      // references. A speed of 5 where the template has 3 gives one override with field "speed"
      // and value 5.
      if (value == FieldValue(expanded, *field, expansionWriter)) continue;
      OrderedValue item = target();
      item["field"] = field->name;
      item["value"] = OrderedValue(std::move(value));
      overrides.push_back(std::move(item));
    }
  }

  const Scene& m_scene;
  int64_t m_lastId = 0;
  std::unordered_map<const Object*, std::pair<int64_t, std::string>>
      m_placements;  // id, path inside an instance
  std::unordered_map<const Object*, InstancePlan> m_instances;
  std::map<std::string, const Object*> m_expansions;
  // Plans and m_expansions hold plain pointers into this scene, so it has to live until the last
  // entry is written.
  std::unique_ptr<Scene> m_scratch;  // holds the expansions; dormant, so no hook runs
  std::unordered_map<const FieldInfo*, Value> m_defaults;
};

}  // namespace

std::string SceneWriter::Write(const Scene& scene) {
  // A fresh writer per call starts the ids at 1 again, so an unchanged scene gets the same ids.
  Writer writer(scene);
  return writer.Write();
}

bool SceneWriter::WriteFile(const Scene& scene, const std::string& path) {
  // The whole text is built before WriteText is called.
  if (DataPaths::WriteText(path, Write(scene))) return true;
  Log::Warning("Cannot write scene file ", path, ": the file cannot be written");
  return false;
}

}  // namespace engine
