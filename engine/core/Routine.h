// Routines: resumable steps on C++20 coroutines that the engine resumes on a later frame or after
// a wait. A component starts them; they end with its object.
//
//   Routine Blink() {
//     co_await WaitSeconds(0.5f);   // scaled game time: stands still while paused
//     co_await NextFrame();
//     co_await Fade();              // runs another routine and waits for it to end
//   }
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct RoutineEntry;
class RoutinePromise;

// Names one started routine; stays valid (as "not running") after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// The return type of every routine. Owns the coroutine frame until it is started.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = coro::coroutine_handle<RoutinePromise>;

  explicit Routine(Handle handle) : m_handle(handle) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the frame over to the scheduler.
  Handle Release() { return std::exchange(m_handle, {}); }

  // Awaiting a routine starts it under the same owner and resumes when it has ended.
  struct NestedAwaiter {
    Handle child;
    RoutineHandle started;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(coro::coroutine_handle<RoutinePromise> parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), {}}; }

 private:
  Handle m_handle;
};

class RoutinePromise {
 public:
  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  coro::suspend_always initial_suspend() noexcept { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { std::terminate(); }

  RoutineEntry* entry = nullptr;  // the scheduler's record, set when the routine starts
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Condition, Routine, Ready };

namespace detail {
// Records what the routine now waits for; the scheduler resumes it when that holds.
void BeginWait(RoutineEntry& entry, WaitKind kind, double seconds);
void BeginWaitCondition(RoutineEntry& entry, std::function<bool()> condition);
// Returns false when the awaited routine has already ended (no suspension needed).
bool BeginWaitRoutine(RoutineEntry& entry, RoutineHandle awaited);
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<RoutinePromise> h) const {
    detail::BeginWait(*h.promise().entry, WaitKind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled game time have passed (a wait of 0 or less resumes on
// the next frame); never elapses while the time scale is 0.
struct WaitSeconds {
  float seconds = 0;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<RoutinePromise> h) const {
    detail::BeginWait(*h.promise().entry, WaitKind::ScaledSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of unscaled (real) time have passed.
struct WaitRealSeconds {
  float seconds = 0;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<RoutinePromise> h) const {
    detail::BeginWait(*h.promise().entry, WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// A condition WaitUntil may take: one it copies from a name (an lvalue), or a temporary whose
// destruction does nothing (a lambda capturing only references and pointers, a function pointer).
// g++ 12 destroys a lambda written inside a `co_await` expression twice when one of its captures
// has a destructor of its own (a std::string, a shared_ptr, a std::function copied in): the second
// destruction frees the capture again, a double free that a later allocation turns into a
// use-after-free. Naming the lambda first keeps it out of the awaited expression, so the
// constructor refuses the other temporaries at compile time.
template <typename F>
concept WaitCondition = std::is_invocable_r_v<bool, F&> &&
                        (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

// Resumes in the first routine pass, from the next frame on, in which the condition holds.
//   auto faded = [done, owner] { return *done || !owner; };  // owns a shared_ptr: named first
//   co_await WaitUntil(faded);
//   co_await WaitUntil([&flag] { return flag; });              // references only: in place
struct WaitUntil {
  std::function<bool()> condition;
  template <typename F>
    requires WaitCondition<F>
  explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<RoutinePromise> h) {
    detail::BeginWaitCondition(*h.promise().entry, std::move(condition));
  }
  void await_resume() const noexcept {}
};

// Resumes in the same frame in which another routine ends (at once if it has ended).
struct WaitForRoutine {
  RoutineHandle routine;
  explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(coro::coroutine_handle<RoutinePromise> h) const {
    return detail::BeginWaitRoutine(*h.promise().entry, routine);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
