// Keeps every running routine and scheduled call in start order and resumes them when due.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame sums of float durations can fall a hair short of a wait's end; a wait of 0.5 s at 60
// frames per second must end on the 30th frame, not the 31st.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& entry : m_entries) {
    // A coroutine handle does not own its frame, so dropping the entry alone would leak it.
    // Scheduled calls have no handle and are skipped.
    if (entry->handle) entry->handle.destroy();
  }
  m_entries.clear();
}

// Appending with a rising id keeps m_entries sorted, which the binary search in Find relies on.
// The returned reference survives later growth of the vector, since each entry has its own heap
// allocation.
RoutineEntry& RoutineScheduler::Add(Component& owner, std::string name, uint64_t parentId) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = m_nextId++;
  entry->scheduler = this;
  entry->owner = &owner;
  entry->name = std::move(name);
  entry->parentId = parentId;
  m_entries.push_back(std::move(entry));
  return *m_entries.back();
}

// An empty routine gives id 0, which no entry has because ids start at 1, so IsRunning is false
// for it. Parent id 0 means that stopping the routine that called Start does not stop this one.
RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  RoutineEntry& entry = Add(owner, std::move(name), 0);
  entry.handle = handle;
  // Must be set before Resume: the waits dereference the promise's entry as soon as the body first
  // suspends.
  handle.promise().entry = &entry;
  const uint64_t id = entry.id;
  Resume(entry);
  return {id};
}

// The parent's id lets StopWithChildren reach the child, and the copied name lets StopNamed match
// it too.
RoutineHandle RoutineScheduler::StartNested(RoutineEntry& parent, Routine::Handle child) {
  RoutineEntry& entry = Add(*parent.owner, parent.name, parent.id);
  entry.handle = child;
  child.promise().entry = &entry;
  const uint64_t id = entry.id;
  Resume(entry);
  return {id};
}

void RoutineScheduler::Schedule(Component& owner, std::function<void()> call) {
  RoutineEntry& entry = Add(owner, std::string(), 0);
  entry.call = std::move(call);
  entry.wait = WaitKind::NextFrame;
  // A call scheduled in frame 7 is not due until FrameCount reaches 8, even when it is added while
  // frame 7's pass is still walking the list.
  entry.waitFrame = m_time.FrameCount();
}

RoutineEntry* RoutineScheduler::Find(uint64_t id) const {
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                             [](const std::unique_ptr<RoutineEntry>& e, uint64_t v) { return e->id < v; });
  return (it != m_entries.end() && (*it)->id == id) ? it->get() : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  const RoutineEntry* entry = Find(routine.id);
  return entry && !entry->done && !entry->stopped;
}

size_t RoutineScheduler::ActiveCount() const {
  return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
    return !e->done && !e->stopped;
  }));
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  entry.running = true;
  // Cleared before resume(), because the body records its next wait during that call; clearing it
  // afterwards would lose the wait.
  entry.wait = WaitKind::None;
  ++m_depth;
  entry.handle.resume();
  --m_depth;
  entry.running = false;
  // The final suspend keeps the frame alive after the body ends, so done() can still be asked
  // here; Reap frees the frame later.
  if (entry.handle.done()) End(entry);
}

// Marks the routine ended and lets every routine waiting for it go on in this frame.
void RoutineScheduler::End(RoutineEntry& entry) {
  entry.done = true;
  for (auto& other : m_entries) {
    if (other->wait == WaitKind::Routine && other->awaitedId == entry.id && !other->stopped &&
        !other->done) {
      other->wait = WaitKind::Ready;
      m_readyPending = true;
    }
  }
}

void RoutineScheduler::StopWithChildren(RoutineEntry& entry) {
  if (entry.done || entry.stopped) return;
  // Set before the children are stopped, so that a parent waiting for its nested child is skipped
  // as stopped and not made Ready by the child's end.
  entry.stopped = true;
  entry.condition = nullptr;
  const uint64_t id = entry.id;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i]->parentId == id) StopWithChildren(*m_entries[i]);
  }
  // Whoever waits for a stopped routine sees it end.
  for (auto& other : m_entries) {
    if (other->wait == WaitKind::Routine && other->awaitedId == id && !other->stopped && !other->done) {
      other->wait = WaitKind::Ready;
      m_readyPending = true;
    }
  }
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  if (RoutineEntry* entry = Find(routine.id)) StopWithChildren(*entry);
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    RoutineEntry& entry = *m_entries[i];
    // The handle test leaves out scheduled calls, even for an empty name; StopAll does stop them.
    if (entry.owner == &owner && entry.handle && entry.name == name) StopWithChildren(entry);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i]->owner == &owner) StopWithChildren(*m_entries[i]);
  }
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry) const {
  if (entry.done || entry.stopped || entry.running) return false;
  // A wait begun in frame 10 cannot hold before frame 11, so a zero wait or a condition that is
  // already true does not resume again in the same frame.
  const bool laterFrame = m_time.FrameCount() > entry.waitFrame;
  switch (entry.wait) {
    case WaitKind::Ready: return true;
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::ScaledSeconds: return laterFrame && m_time.GameTime() + kTimeTolerance >= entry.until;
    case WaitKind::RealSeconds: return laterFrame && m_time.RealTime() + kTimeTolerance >= entry.until;
    case WaitKind::Condition: return laterFrame && entry.condition && entry.condition();
    case WaitKind::Routine:
    case WaitKind::None: return false;
  }
  return false;
}

// Sweeps again for as long as one resume readies another routine. If 3 waits for 4 and 4 waits for
// 5, the end of 5 readies 4; the first sweep passes 3 and resumes 4, whose end readies 3 for the
// second sweep.
void RoutineScheduler::ResumeReady() {
  while (m_readyPending) {
    m_readyPending = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
      RoutineEntry& entry = *m_entries[i];
      if (entry.wait == WaitKind::Ready && IsDue(entry)) Resume(entry);
    }
  }
}

void RoutineScheduler::RunPass() {
  // Picks up routines readied since the last pass, for example by a Stop between passes.
  ResumeReady();
  // Entries started during the pass are appended and not yet due: their waits began this frame.
  for (size_t i = 0; i < m_entries.size(); ++i) {
    RoutineEntry& entry = *m_entries[i];
    if (!IsDue(entry)) continue;
    if (entry.call) {
      // Marked done and moved into a local first, so that a StopAll made by the call finds the
      // entry finished and the running function no longer depends on it.
      entry.done = true;
      auto call = std::move(entry.call);
      entry.call = nullptr;
      call();
    } else {
      Resume(entry);
    }
    ResumeReady();
  }
  Reap();
}

void RoutineScheduler::Reap() {
  // With a resume on the stack, an outer loop may be indexing m_entries, so nothing is erased and
  // a later Reap does the work.
  if (m_depth > 0) return;
  auto finished = [](const std::unique_ptr<RoutineEntry>& e) {
    return (e->done || e->stopped) && !e->running;
  };
  for (auto& entry : m_entries) {
    if (finished(entry) && entry->handle) {
      entry->handle.destroy();
      entry->handle = {};
    }
  }
  m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), finished), m_entries.end());
}

}  // namespace engine
