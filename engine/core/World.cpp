// The world: scenes, time, routines and the frame loop.
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/TypeInfo.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Maps the objects and components of a copied tree to their copies.
class CloneRemap : public FieldRemap {
 public:
  // An object outside the copied tree has no entry and comes back unchanged, and so does null, so
  // a copy keeps its references to the rest of the world.
  Object* Map(Object* object) const override {
    auto it = objects.find(object);
    return it != objects.end() ? it->second : object;
  }
  Component* Map(Component* component) const override {
    auto it = components.find(component);
    return it != components.end() ? it->second : component;
  }
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
};

// Looks at the parents upward and not at the object itself, so an object destroyed on its own
// gives false.
bool HasDestroyedAncestor(const Object& object) {
  for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) {
    if (o->IsDestroyed()) return true;
  }
  return false;
}

}  // namespace

// Both scenes are marked live here, because no ActivateScene call does it for them. Copy reads
// that flag to choose how it reports new components.
World::World() {
  RegisterCoreTypes(TypeRegistry::Instance());
  m_persistentScene = std::make_unique<Scene>(*this, "DontDestroyOnLoad", true);
  m_persistentScene->m_live = true;
  m_activeScene = std::make_unique<Scene>(*this, "");
  m_activeScene->m_live = true;
  Log::SetClock(0, 0);
}

World::~World() {
  // Frames of routines go first: their locals may still point at components.
  m_routines.Clear();
  // Then the scenes, whose components let go of the modules as they are destroyed.
  m_activeScene.reset();
  m_persistentScene.reset();
  ReleaseModules();
}

void World::ReleaseModules() {
  // The systems call into the modules: they go first.
  for (auto& systems : m_systems) systems.clear();
  // Last made, first gone: a module goes before the modules it was made with. Taken off the list
  // before it is destroyed, so its destructor sees a consistent world.
  while (!m_modules.empty()) {
    auto last = std::move(m_modules.back().module);
    m_modules.pop_back();
    last.reset();
  }
}

// The type key is compared by address, so a module is found only with the very key it was stored
// under. Gives null when the world has no such module.
void* World::FindModule(const void* type) const {
  for (const ModuleSlot& slot : m_modules) {
    if (slot.type == type) return slot.module.get();
  }
  return nullptr;
}

void World::RefuseSecondModule() const {
  Log::Warning("A world takes one module of each type; the one it has stays");
  assert(!"a world takes one module of each type");
}

void World::AddSystem(FrameSlot slot, std::function<void()> system) {
  m_systems[static_cast<int>(slot)].push_back(std::move(system));
}

void World::RunSystems(FrameSlot slot) {
  auto& systems = m_systems[static_cast<int>(slot)];
  // The count is read once, so a system added to this slot during the run is first called when the
  // slot next runs.
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) systems[i]();
}

// The order is a contract between the stages. First enables come before OnUpdate, so a component
// made ready by input or a fixed step gets both in this frame, while one made ready in OnUpdate
// waits for the next. OnFixedUpdate has already passed by then, so a new component misses this
// frame's fixed steps.
void World::Step(float frameDuration) {
  m_time.BeginFrame(frameDuration);
  Log::SetClock(m_time.FrameCount(), m_time.GameTime());
  RunSystems(FrameSlot::Input);
  RunFixedSteps();
  RunFirstEnables();
  RunHook(&Component::OnUpdate);
  m_routines.RunPass();
  RunSystems(FrameSlot::Animation);
  RunSystems(FrameSlot::Triggers);
  RunHook(&Component::OnAfterUpdate);
  FreeDestroyed();
  RunSystems(FrameSlot::EndOfFrame);
  // Runs a second time for what the end-of-frame systems destroyed, so the render systems start
  // without it. Anything destroyed while rendering stays in memory until a later call.
  FreeDestroyed();
  RunSystems(FrameSlot::Render);
}

// Includes the time still waiting for a fixed step, so SetClock resumes with the same carry and
// the next fixed step falls due at the same moment.
World::Clock World::ReadClock() const {
  return {m_time.GameTime(), m_time.RealTime(), m_time.NextTimeScale(), m_fixedAccumulator};
}

void World::SetClock(const Clock& clock) {
  m_time.Restart(clock.gameTime, clock.realTime, clock.timeScale);
  m_fixedAccumulator = clock.fixedCarry;
}

// Turns uneven frame times into whole fixed steps. Were the step 0.02, a carry of 0.01 and a frame
// of 0.04 would make 0.05: two steps run and 0.01 is carried on. A short frame may run none.
void World::RunFixedSteps() {
  // Rounding can leave the sum a hair under a full step, which would push that step into the next
  // frame. The tolerance lets it run now.
  constexpr double kStepTolerance = 1e-7;
  m_fixedAccumulator += m_time.DeltaTime();
  while (m_fixedAccumulator + kStepTolerance >= Time::kFixedStep) {
    m_fixedAccumulator -= Time::kFixedStep;
    m_time.SetInFixedStep(true);
    RunHook(&Component::OnFixedUpdate);
    RunSystems(FrameSlot::FixedStep);
    m_time.SetInFixedStep(false);
  }
  // A step let through by the tolerance leaves a tiny negative rest, at most 1e-7 below zero. It
  // is dropped so that the carry never goes negative.
  if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;
}

void World::RunFirstEnables() {
  if (m_firstEnablePending.empty()) return;
  // Components made ready while these run wait for the next frame's turn.
  std::vector<Ref<Component>> pending;
  pending.swap(m_firstEnablePending);
  for (Ref<Component>& ref : pending) {
    Component* component = ref.Get();
    if (component == nullptr || component->m_firstEnabled) continue;
    // Deactivate does not take a component off the queue, so one that was switched off while
    // waiting turns up here. Without clearing the flag, QueueFirstEnable would refuse it from then
    // on, and RunHook would skip it for good.
    if (!component->m_live) {
      component->m_firstEnableQueued = false;  // queued again when next enabled
      continue;
    }
    // Set before the call, so a component that switches itself off and on inside the hook is not
    // queued a second time.
    component->m_firstEnabled = true;
    component->OnFirstEnable();
  }
}

// The queued flag keeps a component that is enabled, disabled and enabled again before its turn
// from entering the list twice.
void World::QueueFirstEnable(Component& component) {
  if (component.m_firstEnabled || component.m_firstEnableQueued) return;
  component.m_firstEnableQueued = true;
  m_firstEnablePending.emplace_back(&component);
}

// Calls one hook on each component that is ready for it. The order is rebuilt only at depth zero:
// a pass started from inside a hook would otherwise replace the list the outer loop is walking.
void World::RunHook(void (Component::*hook)()) {
  // Hooks run in exact scene order: what was added since the last pass takes its place now.
  if ((m_orderDirty || !m_appended.empty()) && m_passDepth == 0) RebuildOrder();
  ++m_passDepth;
  for (size_t i = 0; i < m_order.size(); ++i) {
    Component* component = m_order[i];
    // Checked at the moment of the call, since an earlier hook in the pass may have changed it. A
    // destroyed component keeps its live flag until it is freed, so the destroyed flag needs its
    // own test.
    if (component->m_live && component->m_firstEnabled && !component->m_destroyed) (component->*hook)();
  }
  --m_passDepth;
}

// Walks depth first: an object's components, then its children, with the active scene before the
// persistent one. For a root A with child B and a second root C, the order is A, B, C. Inactive
// objects are listed too, so switching one on or off needs no rebuild; the readers filter them.
void World::RebuildOrder() {
  m_order.clear();
  auto collect = [this](auto& self, Object& object) -> void {
    if (object.m_destroyed) return;
    for (auto& component : object.m_components) {
      if (!component->m_destroyed) m_order.push_back(component.get());
    }
    for (auto& child : object.m_children) self(self, *child);
  };
  for (auto& root : m_activeScene->m_roots) collect(collect, *root);
  for (auto& root : m_persistentScene->m_roots) collect(collect, *root);
  m_orderDirty = false;
  m_appended.clear();
  // The lists per type were drawn from the old order, so they go with it and are refilled on
  // demand.
  m_orderedByType.clear();
}

// With a rebuild already due, nothing is noted, because the rebuild's walk of the scenes finds the
// component anyway.
void World::ComponentAdded(Component& component) {
  // Until the order is next built nothing else moves, so the list in hand stays good.
  if (!m_orderDirty) m_appended.push_back(&component);
}

// Filters the order once per type asked for, subclasses included, and keeps the result until
// RebuildOrder clears it. Call it only while the order is not dirty: a dirty one may point at
// freed components. The list is unfiltered for activity, which the caller must check.
const std::vector<Component*>& World::OrderedOfType(const TypeInfo& type) const {
  auto [entry, made] = m_orderedByType.try_emplace(&type);
  if (made) {
    for (Component* component : m_order) {
      if (component->m_type->IsA(type)) entry->second.push_back(component);
    }
  }
  return entry->second;
}

void World::ActivateComponent(Component& component) {
  if (component.m_destroyed || !component.m_object->m_activeInHierarchy) return;
  // OnCreate runs once, on the first activation in an active object, even if the component itself
  // is disabled.
  if (!component.m_created) {
    component.m_created = true;
    component.OnCreate();
    // OnCreate may have destroyed the component or deactivated its object, and then OnEnable must
    // not follow.
    if (component.m_destroyed || !component.m_object->m_activeInHierarchy) return;
  }
  if (component.m_enabled && !component.m_live) {
    component.m_live = true;
    component.OnEnable();
    QueueFirstEnable(component);
  }
}

// Each component gets OnCreate and OnEnable before the next one gets either, so a creation hook
// cannot count on later components being created. The loop indexes because hooks may lengthen the
// list, and it leaves an object that a hook has deactivated.
void World::Awaken(const std::vector<Object*>& objects) {
  for (Object* object : objects) {
    // Components added by these hooks were activated as they were added.
    for (size_t i = 0; i < object->m_components.size(); ++i) {
      if (!object->m_activeInHierarchy) break;
      ActivateComponent(*object->m_components[i]);
    }
  }
}

void World::Deactivate(const std::vector<Object*>& objects) {
  for (Object* object : objects) {
    for (size_t i = 0; i < object->m_components.size(); ++i) {
      Component& component = *object->m_components[i];
      // Routines stop even on a component that is not live. The created and first-enabled marks
      // stay, so a later activation brings OnEnable alone.
      m_routines.StopAll(component);
      if (component.m_live) {
        component.m_live = false;
        component.OnDisable();
      }
    }
  }
}

std::unique_ptr<Scene> World::NewScene(std::string name) {
  return std::make_unique<Scene>(*this, std::move(name));
}

// The old scene is destroyed and freed while it is still the active one, so its last hooks can
// search it. Persistent objects are not touched, except those already waiting to be freed.
void World::ActivateScene(std::unique_ptr<Scene> scene) {
  for (auto& root : m_activeScene->m_roots) Destroy(*root);
  for (auto& templ : m_activeScene->m_templates) Destroy(*templ);
  FreeDestroyed();
  m_activeScene = std::move(scene);
  m_activeScene->m_live = true;
  m_orderDirty = true;
  std::vector<Object*> changed;
  for (size_t i = 0; i < m_activeScene->m_roots.size(); ++i) {
    m_activeScene->m_roots[i]->RefreshActiveInHierarchy(changed);
  }
  // Hooks wait until all roots have been refreshed. Searches skip inactive objects, so a creation
  // hook in the first root could otherwise miss an object in the last.
  Awaken(changed);
}

Object& World::CreateObject(std::string name, Object* parent) {
  Scene& scene = parent != nullptr ? parent->GetScene() : *m_activeScene;
  return scene.CreateObject(std::move(name), parent);
}

Object* World::Instantiate(const Object& original, Object* parent) {
  return Copy(original, parent, nullptr, nullptr);
}

Object* World::Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                           Object* parent) {
  return Copy(original, parent, &position, &rotation);
}

// A null position or rotation keeps the original's local value, now relative to the new parent.
// The copy joins the parent's scene, or the active scene without one.
Object* World::Copy(const Object& original, Object* parent, const Vector3* position,
                    const Quaternion* rotation) {
  if (original.IsDestroyed()) {
    Log::Warning("Cannot copy ", &original, ": it was destroyed");
    return nullptr;
  }
  if (parent != nullptr && (parent->IsDestroyed() || parent->IsTemplate())) {
    Log::Warning("Cannot copy ", &original, " under ", parent, ": not a live parent");
    return nullptr;
  }
  Scene& scene = parent != nullptr ? parent->GetScene() : *m_activeScene;
  CloneRemap remap;
  std::vector<std::pair<const Component*, Component*>> pairs;

  // Pass 1: objects and components; pass 2: field values, now that every copy exists.
  auto copyTree = [&](auto& self, const Object& from) -> std::unique_ptr<Object> {
    std::unique_ptr<Object> copy(new Object(scene, from.m_name, false));
    remap.objects[&from] = copy.get();
    copy->m_tag = from.m_tag;
    copy->m_layer = from.m_layer;
    copy->m_activeSelf = from.m_activeSelf;
    copy->m_transform.SetLocalPosition(from.m_transform.LocalPosition());
    copy->m_transform.SetLocalRotation(from.m_transform.LocalRotation());
    copy->m_transform.SetLocalScale(from.m_transform.LocalScale());
    for (const auto& component : from.m_components) {
      if (component->m_destroyed) continue;
      std::unique_ptr<Component> made = component->m_type->Create();
      // A component that cannot be created is left out of the copy, and references to it are not
      // remapped.
      if (!made) continue;
      made->m_object = copy.get();
      made->m_type = component->m_type;
      made->m_enabled = component->m_enabled;
      remap.components[component.get()] = made.get();
      pairs.emplace_back(component.get(), made.get());
      copy->m_components.push_back(std::move(made));
    }
    for (const auto& child : from.m_children) {
      if (child->m_destroyed) continue;
      std::unique_ptr<Object> childCopy = self(self, *child);
      childCopy->m_parent = copy.get();
      copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
  };
  std::unique_ptr<Object> root = copyTree(copyTree, original);
  // Only registered fields are carried over; any other member keeps what a freshly created
  // component holds.
  for (const auto& [from, to] : pairs) {
    for (const FieldInfo* field : from->m_type->AllFields()) field->copy(*to, *from, remap);
  }

  Object* placed = root.get();
  // The parent is linked before placing, because SetPosition and SetRotation take world values and
  // must work out the local ones from it.
  placed->m_parent = parent;
  if (parent != nullptr) {
    parent->m_children.push_back(std::move(root));
  } else {
    scene.m_roots.push_back(std::move(root));
  }
  // Placed before its hooks run, so a creation hook sees where the copy stands.
  if (position != nullptr) placed->m_transform.SetPosition(*position);
  if (rotation != nullptr) placed->m_transform.SetRotation(*rotation);
  // Reported before Awaken, so a creation hook that calls FindComponents can already find the
  // copy's components. In a scene that is not yet live, a full rebuild is asked for instead.
  if (scene.m_live) {
    for (const auto& [from, to] : pairs) ComponentAdded(*to);
  } else {
    m_orderDirty = true;
  }
  std::vector<Object*> changed;
  placed->RefreshActiveInHierarchy(changed);
  Awaken(changed);
  // A hook may have destroyed the copy at once. Its memory is still there, but the caller gets
  // null rather than a dying object.
  return placed->m_destroyed ? nullptr : placed;
}

// Marks now and frees later: hooks and memory wait for FreeDestroyed, so a component may destroy
// its own object in the middle of a hook. Only the top object is queued, since its children go
// with it.
void World::Destroy(Object& object) {
  if (object.m_destroyed) return;
  MarkDestroyed(object);
  m_destroyedObjects.push_back(&object);
}

void World::MarkDestroyed(Object& object) {
  if (object.m_destroyed) return;
  object.m_destroyed = true;
  HandleTable::Instance().Release(object.m_handle);
  for (auto& component : object.m_components) {
    component->m_destroyed = true;
    HandleTable::Instance().Release(component->m_handle);
    m_routines.StopAll(*component);
  }
  for (auto& child : object.m_children) MarkDestroyed(*child);
}

void World::Destroy(Component& component) {
  if (component.m_destroyed) return;
  component.m_destroyed = true;
  HandleTable::Instance().Release(component.m_handle);
  m_routines.StopAll(component);
  m_destroyedComponents.push_back(&component);
}

// Hooks run over the whole tree, parents first, before any of it is freed, so they can still reach
// each other. A component that was never created gets no OnDestroy. Erasing the owning pointer
// frees the tree, and the reference passed in is dead afterwards.
void World::FreeObject(Object& object) {
  // Disable and destroy hooks, then the memory; the hooks see the object marked destroyed.
  auto hooks = [](auto& self, Object& o) -> void {
    for (size_t i = 0; i < o.m_components.size(); ++i) {
      Component& component = *o.m_components[i];
      if (component.m_live) {
        component.m_live = false;
        component.OnDisable();
      }
      if (component.m_created) component.OnDestroy();
    }
    for (size_t i = 0; i < o.m_children.size(); ++i) self(self, *o.m_children[i]);
  };
  hooks(hooks, object);
  auto& siblings = object.SiblingList();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != siblings.end()) siblings.erase(it);
}

void World::FreeDestroyed() {
  // Hooks run below may destroy more, which lands in the emptied lists and is handled in another
  // round.
  while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
    m_routines.Reap();
    std::vector<Object*> objects;
    objects.swap(m_destroyedObjects);
    std::vector<Component*> components;
    components.swap(m_destroyedComponents);
    // An object inside a destroyed tree goes with the tree.
    std::vector<Object*> tops;
    // If a child and then its parent are destroyed in one frame, both are queued, but only the
    // parent is kept here. Freeing the child separately as well would touch memory already gone.
    // The test reads parents, so it must finish before anything is freed.
    for (Object* object : objects) {
      if (!HasDestroyedAncestor(*object)) tops.push_back(object);
    }
    std::vector<Component*> lone;
    for (Component* component : components) {
      Object& owner = *component->m_object;
      // A component whose owner is going too gets its hooks from FreeObject, so it is left out
      // here to avoid running them twice.
      if (!owner.m_destroyed && !HasDestroyedAncestor(owner)) lone.push_back(component);
    }
    for (Component* component : lone) {
      if (component->m_live) {
        component->m_live = false;
        component->OnDisable();
      }
      if (component->m_created) component->OnDestroy();
    }
    // A separate loop, so that all the hooks above run while every component of this round is
    // still in memory.
    for (Component* component : lone) {
      auto& list = component->m_object->m_components;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
      if (it != list.end()) list.erase(it);
    }
    for (Object* object : tops) FreeObject(*object);
    // The flat order may still hold pointers to what was just freed, so it has to be rebuilt.
    m_orderDirty = true;
  }
}

// Moves a root to the persistent scene, whose roots ActivateScene leaves alone. The object itself
// stays at its address, so pointers to it hold. Destroyed objects and templates are ignored
// silently, a child with a warning.
void World::KeepAcrossLoads(Object& object) {
  if (object.m_destroyed || object.m_isTemplate) return;
  if (object.m_parent != nullptr) {
    Log::Warning("Only a root object is kept across scene loads; ", &object, " has a parent");
    return;
  }
  if (object.m_scene == m_persistentScene.get()) return;
  auto& roots = object.m_scene->m_roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<Object> moved = std::move(*it);
  roots.erase(it);
  m_persistentScene->m_roots.push_back(std::move(moved));
  // The whole tree must name its new scene, since objects later created or copied under it take
  // their scene from the parent.
  object.SetSceneRecursive(*m_persistentScene);
  m_orderDirty = true;
}

std::vector<Object*> World::PersistentRoots() const { return m_persistentScene->RootObjects(); }

// Visits in the same order as RebuildOrder but leaves out an inactive object with everything below
// it, so no search built on this finds one.
template <class Visit>
void World::VisitActive(Visit&& visit) const {
  // Returns true from visit to stop.
  auto walk = [&](auto& self, const Object& object) -> bool {
    if (object.m_destroyed || !object.m_activeInHierarchy) return false;
    if (visit(const_cast<Object&>(object))) return true;
    for (const auto& child : object.m_children) {
      if (self(self, *child)) return true;
    }
    return false;
  };
  for (const auto& root : m_activeScene->m_roots) {
    if (walk(walk, *root)) return;
  }
  for (const auto& root : m_persistentScene->m_roots) {
    if (walk(walk, *root)) return;
  }
}

Component* World::FindComponent(const TypeInfo& type) const {
  Component* found = nullptr;
  VisitActive([&](Object& object) { return (found = object.GetComponent(type)) != nullptr; });
  return found;
}

std::vector<Component*> World::FindComponents(const TypeInfo& type) const {
  std::vector<Component*> found;
  // Engine modules ask this every frame: between hook passes the flat list in scene order serves.
  if (m_orderDirty && m_passDepth == 0) const_cast<World*>(this)->RebuildOrder();
  // Components added since the last rebuild come after the ordered ones, whatever their place in
  // the scene. Disabled components are returned too, as long as their object is active.
  if (!m_orderDirty) {
    auto keep = [&found](Component* component) {
      const Object& object = *component->m_object;
      if (!component->m_destroyed && object.m_activeInHierarchy && !object.m_destroyed)
        found.push_back(component);
    };
    for (Component* component : OrderedOfType(type)) keep(component);
    for (Component* component : m_appended) {
      if (component->m_type->IsA(type)) keep(component);
    }
    return found;
  }
  // Reached when the order went stale during a hook pass, where it may not be rebuilt. The tree
  // itself is walked instead.
  VisitActive([&](Object& object) {
    for (const auto& component : object.m_components) {
      if (!component->m_destroyed && component->m_type->IsA(type)) found.push_back(component.get());
    }
    return false;
  });
  return found;
}

Object* World::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  VisitActive([&](Object& object) {
    if (object.CompareTag(tag)) found = &object;
    return found != nullptr;
  });
  return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  VisitActive([&](Object& object) {
    if (object.CompareTag(tag)) found.push_back(&object);
    return false;
  });
  return found;
}

// Compares the whole name; with duplicates, the first in scene order wins.
Object* World::Find(std::string_view name) const {
  Object* found = nullptr;
  VisitActive([&](Object& object) {
    if (object.Name() == name) found = &object;
    return found != nullptr;
  });
  return found;
}

// Unlike RunHook this does not ask for the first enable, so OnTriggerEnter can reach a component
// before its OnFirstEnable. The size is read again each time, so a live component added by one of
// these hooks hears the contact too.
void World::SendTriggerEnter(Object& object, const TriggerContact& contact) {
  for (size_t i = 0; i < object.m_components.size(); ++i) {
    Component& component = *object.m_components[i];
    if (component.m_live && !component.m_destroyed) component.OnTriggerEnter(contact);
  }
}

void World::SendTriggerExit(Object& object, const TriggerContact& contact) {
  for (size_t i = 0; i < object.m_components.size(); ++i) {
    Component& component = *object.m_components[i];
    // A component that is not live at this moment gets no exit, even if it was told of the enter.
    if (component.m_live && !component.m_destroyed) component.OnTriggerExit(contact);
  }
}

}  // namespace engine
