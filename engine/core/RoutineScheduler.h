// Keeps every running routine and scheduled call in start order, and resumes them in the frame's
// routine pass when what they wait for holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;
class RoutineScheduler;

struct RoutineEntry {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;  // not owned; the owner's routines are reaped before it is freed
  std::string name;
  uint64_t parentId = 0;  // the routine that awaits this one as a nested step, or 0
  Routine::Handle handle;
  std::function<void()> call;  // a scheduled call instead of a coroutine
  WaitKind wait = WaitKind::None;
  double until = 0;         // for timed waits: the clock value at which it resumes
  uint64_t waitFrame = 0;   // the frame in which the wait began
  std::function<bool()> condition;
  uint64_t awaitedId = 0;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : m_time(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine owned by the component and runs it to its first wait.
  RoutineHandle Start(Component& owner, std::string name, Routine routine);
  // Schedules a call for the routine pass of the next frame.
  void Schedule(Component& owner, std::function<void()> call);
  // Marks routines stopped; a running one finishes its current step first.
  void Stop(RoutineHandle routine);
  void StopNamed(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle routine) const;
  size_t ActiveCount() const;

  // The frame's routine pass: resumes, in start order, every routine whose wait holds.
  void RunPass();
  // Frees the frames of ended and stopped routines that are not on the stack.
  void Reap();
  // Frees every frame; only when nothing is running (the world is going away).
  void Clear();

  // Used by the waits and nested routines.
  RoutineEntry* Find(uint64_t id) const;
  RoutineHandle StartNested(RoutineEntry& parent, Routine::Handle child);
  const Time& GetTime() const { return m_time; }

 private:
  RoutineEntry& Add(Component& owner, std::string name, uint64_t parentId);
  bool IsDue(const RoutineEntry& entry) const;
  void Resume(RoutineEntry& entry);
  void End(RoutineEntry& entry);
  void StopWithChildren(RoutineEntry& entry);
  void ResumeReady();

  const Time& m_time;
  std::vector<std::unique_ptr<RoutineEntry>> m_entries;  // ascending ids: start order
  uint64_t m_nextId = 1;
  int m_depth = 0;           // resumes on the stack
  bool m_readyPending = false;
};

}  // namespace engine
