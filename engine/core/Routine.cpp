// Routines: resumable steps on C++20 coroutines.
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  // A routine that was never started has run nothing; its frame is simply freed.
  if (m_handle) m_handle.destroy();
}

bool Routine::NestedAwaiter::await_suspend(coro::coroutine_handle<RoutinePromise> parent) {
  RoutineEntry& parentEntry = *parent.promise().entry;
  if (parentEntry.stopped) {
    // A stopped routine only waits to be freed; its nested step never starts.
    child.destroy();
    child = {};
    return true;
  }
  started = parentEntry.scheduler->StartNested(parentEntry, child);
  child = {};
  // The parent goes on at once when the nested routine ended within its first run.
  return detail::BeginWaitRoutine(parentEntry, started);
}

namespace detail {

void BeginWait(RoutineEntry& entry, WaitKind kind, double seconds) {
  const Time& time = entry.scheduler->GetTime();
  entry.wait = kind;
  entry.waitFrame = time.FrameCount();
  if (kind == WaitKind::ScaledSeconds) entry.until = time.GameTime() + seconds;
  if (kind == WaitKind::RealSeconds) entry.until = time.RealTime() + seconds;
}

void BeginWaitCondition(RoutineEntry& entry, std::function<bool()> condition) {
  BeginWait(entry, WaitKind::Condition, 0);
  entry.condition = std::move(condition);
}

bool BeginWaitRoutine(RoutineEntry& entry, RoutineHandle awaited) {
  if (entry.stopped) return true;
  if (!entry.scheduler->IsRunning(awaited)) return false;
  BeginWait(entry, WaitKind::Routine, 0);
  entry.awaitedId = awaited.id;
  return true;
}

}  // namespace detail
}  // namespace engine
