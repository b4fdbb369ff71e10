// The world: the active and persistent scenes, time, random numbers, routines and the frame loop
// in its fixed order. The host hands each frame its duration through Step().
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Component;
struct TriggerContact;

// The places in a frame where engine modules above the core plug in their work.
enum class FrameSlot {
  Input,       // keys, pointer, UI clicks
  FixedStep,   // after the components' fixed-step hooks of each step (physics)
  Animation,   // tweens and animation, after routines
  Triggers,    // trigger enter/exit, after animation
  EndOfFrame,  // after deferred destruction: scene activation
  Render,
  Count
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world most recently made (there is one at a time; everything runs on the main thread).
  static World* Current();

  Time& GetTime() { return m_time; }
  const Time& GetTime() const { return m_time; }
  Random& GetRandom() { return m_random; }
  RoutineScheduler& Routines() { return m_routines; }

  // Runs one frame: input, fixed steps, first-enable hooks, per-frame hooks, routines, tweens and
  // animation, triggers, after-update hooks, deferred destruction and scene activation, render.
  void Step(float frameDuration);
  // Adds work to a slot; one added while the slot runs starts with the next frame's pass.
  void AddSystem(FrameSlot slot, std::function<void()> system);

  Scene& ActiveScene() { return *m_activeScene; }
  Scene& PersistentScene() { return *m_persistentScene; }
  // A new scene to fill before it is activated; no hooks run while it is filled.
  std::unique_ptr<Scene> NewScene(std::string name);
  // Replaces the active scene at once: the old scene's objects are destroyed (persistent ones
  // stay), then the new scene's creation and enable hooks run in scene order.
  void ActivateScene(std::unique_ptr<Scene> scene);

  Object& CreateObject(std::string name, Object* parent = nullptr);
  // A deep copy of the original with its components and field values; references inside the
  // original point into the copy. Placed at the world position and rotation, under the parent.
  Object* Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                      Object* parent = nullptr);
  // The same, keeping the original's local position, rotation and scale under the parent.
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  // Marks for destruction at the end of the frame; references read as none from now on.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Moves a root object into the persistent scene, which survives scene loads.
  void KeepAcrossLoads(Object& object);
  std::vector<Object*> PersistentRoots() const;

  // Finds return active objects only, depth-first in scene order, the persistent scene last.
  template <class T>
  T* FindComponent() const {
    return static_cast<T*>(FindComponent(TypeOf<T>()));
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    for (Component* c : FindComponents(TypeOf<T>())) found.push_back(static_cast<T*>(c));
    return found;
  }
  Component* FindComponent(const TypeInfo& type) const;
  std::vector<Component*> FindComponents(const TypeInfo& type) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  Object* Find(std::string_view name) const;

  // Raises the trigger hooks on every enabled component of the object.
  void SendTriggerEnter(Object& object, const TriggerContact& contact);
  void SendTriggerExit(Object& object, const TriggerContact& contact);

  void RequestQuit() { m_quitRequested = true; }
  bool IsQuitRequested() const { return m_quitRequested; }

 private:
  friend class Object;
  friend class Component;
  friend class Scene;

  // Hook dispatch, in scene order.
  void Awaken(const std::vector<Object*>& objects);
  void ActivateComponent(Component& component);
  void Deactivate(const std::vector<Object*>& objects);
  void QueueFirstEnable(Component& component);
  Object* Copy(const Object& original, Object* parent, const Vector3* position, const Quaternion* rotation);
  void MarkDestroyed(Object& object);
  void FreeDestroyed();
  void FreeObject(Object& object);
  void RunFixedSteps();
  void RunFirstEnables();
  void RunHook(void (Component::*hook)());
  void RunSystems(FrameSlot slot);
  void RebuildOrder();
  void OrderChanged() { m_orderDirty = true; }
  template <class Visit>
  void VisitActive(Visit&& visit) const;

  Time m_time;
  Random m_random;
  RoutineScheduler m_routines{m_time};
  std::unique_ptr<Scene> m_persistentScene;
  std::unique_ptr<Scene> m_activeScene;
  // A deque: a system may add another to its own slot while it runs, and must not move.
  std::deque<std::function<void()>> m_systems[static_cast<int>(FrameSlot::Count)];
  std::vector<Component*> m_order;  // every component of the live scenes, in scene order
  bool m_orderDirty = true;
  int m_passDepth = 0;
  std::vector<Ref<Component>> m_firstEnablePending;
  std::vector<Object*> m_destroyedObjects;       // marked, freed at the end of the frame
  std::vector<Component*> m_destroyedComponents;
  double m_fixedAccumulator = 0;
  bool m_quitRequested = false;
  World* m_previousCurrent = nullptr;
};

}  // namespace engine
