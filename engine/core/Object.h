// A scene object: a name, tag, layer and active flag, a transform, a place in the hierarchy and
// the components that give it behaviour. Parents own their children; the scene owns its roots.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Scene;
class World;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  bool ActiveSelf() const { return m_activeSelf; }
  // Active itself and under active parents, in a live scene, not a template, not destroyed.
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  // Activation runs creation and enable hooks; deactivation runs disable hooks and ends routines.
  void SetActive(bool active);
  bool IsDestroyed() const { return m_destroyed; }
  bool IsTemplate() const { return m_isTemplate; }

  Transform& GetTransform() { return m_transform; }
  const Transform& GetTransform() const { return m_transform; }
  Scene& GetScene() const { return *m_scene; }
  World& GetWorld() const;

  Object* Parent() const { return m_parent; }
  size_t ChildCount() const { return m_children.size(); }
  Object* Child(size_t index) const { return m_children[index].get(); }
  const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }
  // Moves the object under a new parent (none: a root of the parent's scene, or of its own).
  void SetParent(Object* parent, bool worldPositionStays = true);
  // Index among its siblings (or among the scene's roots).
  size_t SiblingIndex() const;
  bool IsChildOf(const Object& ancestor) const;

  // Adds a component; on a live active object its creation and enable hooks run at once.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  Component* AddComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // The first component of the type (or derived from it) on this object itself.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(TypeOf<T>()));
  }
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (Component* c : GetComponents(TypeOf<T>())) found.push_back(static_cast<T*>(c));
    return found;
  }
  std::vector<Component*> GetComponents(const TypeInfo& type) const;
  // Searches this object and then its descendants, depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(TypeOf<T>(), includeInactive));
  }
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : GetComponentsInChildren(TypeOf<T>(), includeInactive)) {
      found.push_back(static_cast<T*>(c));
    }
    return found;
  }
  std::vector<Component*> GetComponentsInChildren(const TypeInfo& type,
                                                  bool includeInactive = false) const;
  // Searches this object and then its parents, nearest first.
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(TypeOf<T>()));
  }
  Component* GetComponentInParent(const TypeInfo& type) const;

  HandleId Handle() const { return m_handle; }

 private:
  friend class Scene;
  friend class World;

  Object(Scene& scene, std::string name, bool isTemplate);

  std::vector<std::unique_ptr<Object>>& SiblingList() const;
  void RefreshActiveInHierarchy(std::vector<Object*>& changed);
  void SetSceneRecursive(Scene& scene);

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_destroyed = false;
  bool m_isTemplate = false;
  Transform m_transform{*this};
  Scene* m_scene;                 // not owned: the scene that holds this object
  Object* m_parent = nullptr;     // not owned
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  HandleId m_handle;
};

}  // namespace engine
