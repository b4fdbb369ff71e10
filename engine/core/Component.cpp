// The base of every behaviour placed on a scene object.
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Keeps a component in the handle table from construction to destruction and forwards its requests
// to the owning object and world. Routines and scheduled calls are handed to the world's routine
// runner together with this component as their owner. The plain accessors dereference the owning
// object without a check, so they may be used only once it is set.
Component::Component() { m_handle = HandleTable::Instance().Acquire(this); }

Component::~Component() { HandleTable::Instance().Release(m_handle); }

Transform& Component::GetTransform() const { return m_object->GetTransform(); }
World& Component::GetWorld() const { return m_object->GetWorld(); }
const Time& Component::GetTime() const { return GetWorld().GetTime(); }
const std::string& Component::Name() const { return m_object->Name(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // The new flag is already stored here, so a component that is inactive or not yet created keeps
  // it without a hook running now.
  if (m_destroyed || m_object == nullptr || !m_object->ActiveInHierarchy() || !m_created) return;
  if (enabled) {
    GetWorld().ActivateComponent(*this);
  } else if (m_live) {
    // Cleared before the hook, so that one delivered enable gets one OnDisable even if the hook
    // toggles the flag itself.
    m_live = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !m_destroyed && m_object != nullptr && m_object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  // Looks at the object's activity and not at m_enabled, so a disabled component can still start
  // routines.
  if (m_destroyed || m_object == nullptr || !m_object->ActiveInHierarchy()) {
    Log::Warning("Routine ", name, " not started: ", this, " is not active");
    return {};
  }
  return GetWorld().Routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { GetWorld().Routines().StopNamed(*this, name); }
void Component::StopRoutine(RoutineHandle routine) { GetWorld().Routines().Stop(routine); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineHandle routine) const {
  return m_object != nullptr && GetWorld().Routines().IsRunning(routine);
}

void Component::ScheduleCall(std::function<void()> call) {
  // Unlike StartRoutine, this accepts a component on an inactive object.
  if (m_destroyed || m_object == nullptr) return;
  GetWorld().Routines().Schedule(*this, std::move(call));
}

}  // namespace engine
