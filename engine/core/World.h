// The world: the active and persistent scenes, time, random numbers, routines, the engine modules
// it owns and the frame loop in its fixed order. The host hands each frame its duration through Step().
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  // Components added since the frame's last hook pass are the exception: FindComponents lists them
  // after the others, in the order they were added, until the next pass puts them in their place
  // (so a board that places a piece between two queries costs no walk of the whole world).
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

  // Engine modules (input, audio, tweens, animation, trigger volumes, the scene manager) belong to
  // the world they serve: one of each type, made once, living exactly as long as the world. They
  // go after the world's scenes (whose components still reach them while they are destroyed), in
  // the reverse order of their making. A module that works in a frame slot adds its system from
  // its constructor, so the order within a slot is the order in which modules were first made.
  // A module type keeps its constructors private and befriends World: only its world makes one.
  //
  // The module of type T, made from T(World&) on first use.
  template <class T>
  T& Module();
  // The module of type T, or none while nothing has made it; for work a missing module makes moot.
  template <class T>
  T* FindModule() const {
    return static_cast<T*>(FindModule(ModuleType<T>()));
  }
  // Makes the module of type T now, from T(World&, settings...), for a module that needs settings.
  // Installing a type the world already has is a programmer's mistake: the one there stays.
  template <class T, class... Settings>
  T& InstallModule(Settings&&... settings);

  // The clocks between two frames: game and real time, the time scale the next frame takes and the
  // part of a fixed step carried over to it. A replay starts from the clock its recording started
  // from, so its waits end and its fixed steps fall in the same frames.
  struct Clock {
    double gameTime = 0;
    double realTime = 0;
    float timeScale = 1;
    double fixedCarry = 0;
  };
  Clock ReadClock() const;
  // Between frames only; the frame count goes on from where it is.
  void SetClock(const Clock& clock);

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
  // A component joined a live scene without moving anything already placed.
  void ComponentAdded(Component& component);
  // The ordered components of the type and its subtypes, found once per rebuild of the order.
  const std::vector<Component*>& OrderedOfType(const TypeInfo& type) const;
  template <class Visit>
  void VisitActive(Visit&& visit) const;

  // A module of any type, and how to let it go.
  struct ModuleSlot {
    const void* type = nullptr;  // ModuleType<T>() of the module's type
    std::unique_ptr<void, void (*)(void*)> module{nullptr, nullptr};
  };
  // One address per module type, which names it without run-time type information (the web
  // build has none).
  template <class T>
  static const void* ModuleType() {
    static const char tag = 0;
    return &tag;
  }
  template <class T>
  static void DeleteModule(void* module) {
    delete static_cast<T*>(module);
  }
  void* FindModule(const void* type) const;
  // Logs the mistake and stops a debug build there.
  void RefuseSecondModule() const;
  template <class T>
  T& Keep(std::unique_ptr<T> made);
  void ReleaseModules();

  Time m_time;
  Random m_random;
  RoutineScheduler m_routines{m_time};
  std::unique_ptr<Scene> m_persistentScene;
  std::unique_ptr<Scene> m_activeScene;
  // A deque: a system may add another to its own slot while it runs, and must not move.
  std::deque<std::function<void()>> m_systems[static_cast<int>(FrameSlot::Count)];
  std::vector<Component*> m_order;  // every component of the live scenes, in scene order
  bool m_orderDirty = true;
  std::vector<Component*> m_appended;  // added since the order was built, in the order they came
  mutable std::unordered_map<const TypeInfo*, std::vector<Component*>> m_orderedByType;
  int m_passDepth = 0;
  std::vector<Ref<Component>> m_firstEnablePending;
  std::vector<Object*> m_destroyedObjects;       // marked, freed at the end of the frame
  std::vector<Component*> m_destroyedComponents;
  double m_fixedAccumulator = 0;
  bool m_quitRequested = false;
  std::vector<ModuleSlot> m_modules;  // owned, in the order they were made
};

template <class T>
T& World::Module() {
  if (T* made = FindModule<T>()) return *made;
  return Keep(std::unique_ptr<T>(new T(*this)));
}

template <class T, class... Settings>
T& World::InstallModule(Settings&&... settings) {
  if (T* made = FindModule<T>()) {
    RefuseSecondModule();
    return *made;
  }
  return Keep(std::unique_ptr<T>(new T(*this, std::forward<Settings>(settings)...)));
}

template <class T>
T& World::Keep(std::unique_ptr<T> made) {
  // A module's constructor may make the modules it builds on: they come first in the list and
  // therefore go after it.
  T& kept = *made;
  m_modules.push_back({ModuleType<T>(), {made.release(), &DeleteModule<T>}});
  return kept;
}

}  // namespace engine
