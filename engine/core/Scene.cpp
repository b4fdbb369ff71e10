// A scene: root objects and templates.
#include "engine/core/Scene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : m_world(&world), m_name(std::move(name)), m_persistent(persistent) {}

// Clears roots before templates; implicit member destruction would run in the reverse order.
Scene::~Scene() {
  m_roots.clear();
  m_templates.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  // A child of a template is itself a template, so it skips the activation step below.
  const bool isTemplate = parent != nullptr && parent->IsTemplate();
  std::unique_ptr<Object> object(new Object(*this, std::move(name), isTemplate));
  // Taken before the move empties the pointer; it stays valid because the object lives on the
  // heap, even when the list reallocates.
  Object& created = *object;
  if (parent != nullptr) {
    created.m_parent = parent;
    // The parent's scene replaces this one, so the live check below follows the parent.
    created.m_scene = parent->m_scene;
    parent->m_children.push_back(std::move(object));
  } else {
    m_roots.push_back(std::move(object));
  }
  // An object brings no components of its own: those added to it later join the order then.
  if (!isTemplate && created.m_scene->m_live) {
    std::vector<Object*> changed;
    created.RefreshActiveInHierarchy(changed);
  }
  return created;
}

Object& Scene::CreateTemplate(std::string name) {
  // Object's constructor is private to its friends, which rules out std::make_unique.
  m_templates.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name), true)));
  return *m_templates.back();
}

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> roots;
  for (const auto& root : m_roots) {
    if (!root->IsDestroyed()) roots.push_back(root.get());
  }
  return roots;
}

// Compares template roots only, not their children; among equal names the first in the list wins.
Object* Scene::FindTemplate(std::string_view name) const {
  for (const auto& t : m_templates) {
    if (!t->IsDestroyed() && t->Name() == name) return t.get();
  }
  return nullptr;
}

}  // namespace engine
