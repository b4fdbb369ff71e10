// The base of every behaviour placed on a scene object: its hooks, its enabled flag and the
// routines it owns.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/HandleTable.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
class World;
class Time;
class TypeInfo;

// What a trigger volume reports: the body that entered or left it.
struct TriggerContact {
  Object* other = nullptr;  // valid for the duration of the hook
  bool is2D = false;
};

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *m_object; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const Time& GetTime() const;
  const TypeInfo& GetTypeInfo() const { return *m_type; }
  const std::string& Name() const;

  bool Enabled() const { return m_enabled; }
  // A disabled component gets no hooks; its operations and routines still run.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return m_destroyed; }
  HandleId Handle() const { return m_handle; }

  // Starts a routine at once; it runs until its first wait before this returns.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  // Stops every routine of this component started under the name (also the running one).
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle routine) const;
  // Runs the call once, in the routine pass of the next frame.
  void ScheduleCall(std::function<void()> call);

 protected:
  // When the object is first active in the hierarchy.
  virtual void OnCreate() {}
  // Each time it becomes active and enabled.
  virtual void OnEnable() {}
  // Once, after every creation hook of its load, before its first per-frame hook.
  virtual void OnFirstEnable() {}
  // Every frame, also at time scale 0 (then with a frame duration of 0).
  virtual void OnUpdate() {}
  // Every fixed physics step; none at time scale 0.
  virtual void OnFixedUpdate() {}
  // After routines, tweens and animation of the frame.
  virtual void OnAfterUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(const TriggerContact&) {}
  virtual void OnTriggerExit(const TriggerContact&) {}

 private:
  friend class Object;
  friend class World;

  Object* m_object = nullptr;        // not owned: the object that owns this component
  const TypeInfo* m_type = nullptr;  // set by whoever creates the component
  bool m_enabled = true;
  bool m_created = false;            // creation hook has run
  bool m_live = false;               // enable hook delivered and no disable hook since
  bool m_firstEnabled = false;       // first-enable hook has run
  bool m_firstEnableQueued = false;
  bool m_destroyed = false;
  HandleId m_handle;
};

}  // namespace engine
