// A scene object: name, tag, layer, active flag, transform, hierarchy and components.
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
// Keeps scene objects in an owning tree: a parent owns its children, and the scene owns roots and
// templates in separate lists. Whether an object is active in the hierarchy is cached, derived
// from its own flag and its parent's cached state. Switching an object or moving it refreshes that
// cache down the tree, collects the objects that changed, parents first, and hands them to the
// world to awaken or deactivate. Templates take part in the tree but stay inactive and are not
// announced to the world.
HandleId HandleOf(const Object* object) { return object ? object->Handle() : HandleId{}; }
HandleId HandleOf(const Component* component) { return component ? component->Handle() : HandleId{}; }
Transform* TransformOfObject(void* object) { return &static_cast<Object*>(object)->GetTransform(); }
}  // namespace detail

Object::Object(Scene& scene, std::string name, bool isTemplate)
    : m_name(std::move(name)), m_isTemplate(isTemplate), m_scene(&scene) {
  m_handle = HandleTable::Instance().Acquire(this);
}

Object::~Object() {
  // Released before anything is torn down, so handles to this object already read as none while
  // its components and children are destroyed.
  HandleTable::Instance().Release(m_handle);
  // Components before children, so no component outlives the objects its hooks could reach.
  m_components.clear();
  m_children.clear();
}

World& Object::GetWorld() const { return m_scene->GetWorld(); }

void Object::SetActive(bool active) {
  if (m_activeSelf == active) return;
  // The flag is kept even when nothing else happens: under an inactive parent no object changes
  // now, and the flag counts once the parent becomes active.
  m_activeSelf = active;
  if (m_destroyed || m_isTemplate) return;
  std::vector<Object*> changed;
  RefreshActiveInHierarchy(changed);
  if (changed.empty()) return;
  if (active) {
    GetWorld().Awaken(changed);
  } else {
    GetWorld().Deactivate(changed);
  }
}

void Object::RefreshActiveInHierarchy(std::vector<Object*>& changed) {
  const bool parentActive = m_parent ? m_parent->m_activeInHierarchy : m_scene->IsLive();
  const bool active = m_activeSelf && parentActive && !m_isTemplate && !m_destroyed;
  // Children depend on this object only through its cached state, so when that stays the same the
  // whole subtree is already right.
  if (active == m_activeInHierarchy) return;
  // Must be set before the recursion, because each child reads it as its parent's state.
  m_activeInHierarchy = active;
  changed.push_back(this);
  for (auto& child : m_children) child->RefreshActiveInHierarchy(changed);
}

// The list that owns this object, chosen by its current parent, so the answer changes as soon as
// the parent pointer does.
std::vector<std::unique_ptr<Object>>& Object::SiblingList() const {
  if (m_parent != nullptr) return m_parent->m_children;
  return m_isTemplate ? m_scene->m_templates : m_scene->m_roots;
}

size_t Object::SiblingIndex() const {
  const auto& siblings = SiblingList();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

bool Object::IsChildOf(const Object& ancestor) const {
  // Starts at the parent, so an object does not count as its own child; SetParent tests that case
  // separately.
  for (const Object* o = m_parent; o != nullptr; o = o->m_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::SetSceneRecursive(Scene& scene) {
  m_scene = &scene;
  for (auto& child : m_children) child->SetSceneRecursive(scene);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == m_parent || m_destroyed) return;
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    Log::Warning("Cannot parent ", this, " under ", parent, ": that would make a cycle");
    return;
  }
  if (parent != nullptr && parent->m_isTemplate != m_isTemplate) {
    Log::Warning("Cannot parent ", this, " under ", parent, ": templates and scene objects do not mix");
    return;
  }
  // The world pose is read while the old parent is still linked; after the move it would be worked
  // out from the new one.
  const Vector3 position = m_transform.Position();
  const Quaternion rotation = m_transform.Rotation();
  const Vector3 scale = m_transform.LossyScale();

  // Taken before the parent pointer changes, since the second call below must name the new list.
  // Holding the owning pointer in a local keeps this object alive between the two lists.
  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  m_parent = parent;
  SiblingList().push_back(std::move(self));
  // Without a new parent the object becomes a root of the scene it is already in, so the scene
  // pointers stay.
  if (parent != nullptr) SetSceneRecursive(*parent->m_scene);

  if (worldPositionStays) {
    m_transform.SetPosition(position);
    m_transform.SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->m_transform.LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 gives a local 3. A parent scale of 0 has no
    // inverse, so the world value is used as the local one.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    m_transform.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                               divide(scale.z, parentScale.z)});
  }
  if (m_isTemplate) return;
  World& world = GetWorld();
  world.OrderChanged();
  std::vector<Object*> changed;
  RefreshActiveInHierarchy(changed);
  if (changed.empty()) return;
  // This object heads the list if anything changed, and its descendants can only have changed in
  // the same direction, so its state decides for all of them.
  if (m_activeInHierarchy) {
    world.Awaken(changed);
  } else {
    world.Deactivate(changed);
  }
}

Component* Object::AddComponent(const TypeInfo& type) {
  if (m_destroyed) return nullptr;
  std::unique_ptr<Component> component = type.Create();
  if (!component) {
    Log::Warning("Cannot add ", type.Name(), " to ", this, ": the type cannot be created");
    return nullptr;
  }
  // Owner and type are set before the world sees the component, because its accessors dereference
  // both without a check.
  component->m_object = this;
  component->m_type = &type;
  Component* added = component.get();
  m_components.push_back(std::move(component));
  if (m_isTemplate) return added;
  if (m_scene->IsLive()) {
    GetWorld().ComponentAdded(*added);
  } else {
    GetWorld().OrderChanged();
  }
  if (m_activeInHierarchy) GetWorld().ActivateComponent(*added);
  return added;
}

// Returns the first match in the order components were added. Disabled components count; destroyed
// ones still in the list are skipped.
Component* Object::GetComponent(const TypeInfo& type) const {
  for (const auto& component : m_components) {
    if (!component->m_destroyed && component->m_type->IsA(type)) return component.get();
  }
  return nullptr;
}

std::vector<Component*> Object::GetComponents(const TypeInfo& type) const {
  std::vector<Component*> found;
  for (const auto& component : m_components) {
    if (!component->m_destroyed && component->m_type->IsA(type)) found.push_back(component.get());
  }
  return found;
}

namespace {

bool Searchable(const Object& object, bool includeInactive) {
  return !object.IsDestroyed() && (includeInactive || object.ActiveInHierarchy());
}

// Depth first, an object's own components before those of its children. An object that fails the
// test hides its whole subtree, even children that would pass. With firstOnly the list must come
// in empty, since any entry ends the search.
void CollectInChildren(const Object& object, const TypeInfo& type, bool includeInactive,
                       std::vector<Component*>& found, bool firstOnly) {
  if (!Searchable(object, includeInactive)) return;
  for (Component* component : object.GetComponents(type)) {
    found.push_back(component);
    if (firstOnly) return;
  }
  for (const auto& child : object.Children()) {
    CollectInChildren(*child, type, includeInactive, found, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

}  // namespace

Component* Object::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> found;
  CollectInChildren(*this, type, includeInactive, found, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Component*> Object::GetComponentsInChildren(const TypeInfo& type,
                                                        bool includeInactive) const {
  std::vector<Component*> found;
  CollectInChildren(*this, type, includeInactive, found, false);
  return found;
}

// Looks at the object itself first, then climbs. Inactive objects are searched too, and a
// destroyed one is passed over without ending the climb.
Component* Object::GetComponentInParent(const TypeInfo& type) const {
  for (const Object* o = this; o != nullptr; o = o->m_parent) {
    if (o->m_destroyed) continue;
    if (Component* component = o->GetComponent(type)) return component;
  }
  return nullptr;
}

}  // namespace engine
