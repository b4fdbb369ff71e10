// The tweening API for game code, on top of each world's tween system.
#include "engine/tween/Tween.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// How long a tween lasts: a duration in seconds, or a rate the tween system turns into one.
struct TweenPace {
  // Left at 0 when a rate is given; whether speed holds a value tells the two cases apart.
  float duration = 0;
  std::optional<float> speed;
};

// The two overloads let StartTransform take either kind of pace: 2.0f becomes duration 2 with no
// speed, TweenSpeed{3} becomes duration 0 with speed 3. A rate of 0 still counts as a speed, since
// the optional is set.
TweenPace PaceOf(float duration) { return {duration, std::nullopt}; }
TweenPace PaceOf(TweenSpeed speed) { return {0, speed.perSecond}; }

// Starts a move, rotate or scale tween; the kind picks the transform part the system sets, the
// goal how the value reads (the end, an offset, or a start to come back from).
template <TweenKind kind, TweenGoal goal, class Pace>
TweenHandle StartTransform(Object& object, Vector3 value, Pace pace, TweenOptions options) {
  const TweenPace timing = PaceOf(pace);
  TweenPlan plan;
  plan.kind = kind;
  plan.goal = goal;
  // Only the first value is filled, since the goal says how to read it and the other end comes
  // from the object itself.
  plan.first = TweenValues::Of(value);
  plan.duration = timing.duration;
  plan.speed = timing.speed;
  plan.options = std::move(options);
  // Starting uses Module, while the stop and query calls use FindModule and so cope with a world
  // that has no tween system yet.
  return object.GetWorld().Module<TweenSystem>().Start(object, std::move(plan));
}

template <class T>
TweenHandle StartValueTween(Object& owner, T from, T to, float duration, std::function<void(T)> onStep,
                            TweenOptions options) {
  TweenPlan plan;
  plan.kind = TweenKind::Custom;
  // A custom tween has no transform part to read a start from, so both ends travel in the plan.
  plan.goal = TweenGoal::Between;
  plan.first = TweenValues::Of(from);
  plan.second = TweenValues::Of(to);
  plan.duration = duration;
  plan.options = std::move(options);
  // An empty callback leaves plan.onStep empty too. Wrapping it regardless would give a callable
  // that looks set but throws when it runs.
  if (onStep) {
    // The plan holds one callback type for all value tweens, so this wrapper owns the caller's
    // callback and turns the shared TweenValues back into T. The branch is chosen at compile time,
    // and the last one takes whatever is neither float nor Vector3 as a Color; a new value type
    // needs its own branch.
    plan.onStep = [onStep = std::move(onStep)](const TweenValues& values) {
      if constexpr (std::is_same_v<T, float>) {
        onStep(values.v[0]);
      } else if constexpr (std::is_same_v<T, Vector3>) {
        onStep(values.AsVector3());
      } else {
        onStep(values.AsColor());
      }
    };
  }
  return owner.GetWorld().Module<TweenSystem>().Start(owner, std::move(plan));
}

// The tween system of the world the object lives in, or none while that world has started no tween.
TweenSystem* SystemOf(const Object& object) { return object.GetWorld().FindModule<TweenSystem>(); }

// The system holding the tween: none once its object is gone, and with it the tween.
TweenSystem* SystemOf(const TweenHandle& tween) {
  // The world is reached only through the object, so a dead target must be caught before it is
  // dereferenced.
  const Object* target = tween.target.Get();
  return target != nullptr ? SystemOf(*target) : nullptr;
}

}  // namespace

// The kind and goal are fixed as template arguments, while the pace type is deduced from the third
// parameter and picks the PaceOf overload.
TweenHandle MoveTo(Object& object, Vector3 position, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Move, TweenGoal::To>(object, position, duration, std::move(options));
}

TweenHandle MoveTo(Object& object, Vector3 position, TweenSpeed speed, TweenOptions options) {
  return StartTransform<TweenKind::Move, TweenGoal::To>(object, position, speed, std::move(options));
}

// The offset is passed on as given; no end position is worked out here, because the start is not
// read until the motion begins.
TweenHandle MoveBy(Object& object, Vector3 offset, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Move, TweenGoal::By>(object, offset, duration, std::move(options));
}

TweenHandle MoveBy(Object& object, Vector3 offset, TweenSpeed speed, TweenOptions options) {
  return StartTransform<TweenKind::Move, TweenGoal::By>(object, offset, speed, std::move(options));
}

TweenHandle MoveFrom(Object& object, Vector3 position, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Move, TweenGoal::From>(object, position, duration, std::move(options));
}

TweenHandle RotateTo(Object& object, Vector3 eulerAngles, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Rotate, TweenGoal::To>(object, eulerAngles, duration, std::move(options));
}

TweenHandle RotateTo(Object& object, Vector3 eulerAngles, TweenSpeed speed, TweenOptions options) {
  return StartTransform<TweenKind::Rotate, TweenGoal::To>(object, eulerAngles, speed, std::move(options));
}

// The angles stay plain degrees in a Vector3. Turning them into a rotation here would lose whole
// turns, so that (0, 720, 0) would no longer spin twice.
TweenHandle RotateBy(Object& object, Vector3 degrees, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Rotate, TweenGoal::By>(object, degrees, duration, std::move(options));
}

TweenHandle RotateBy(Object& object, Vector3 degrees, TweenSpeed speed, TweenOptions options) {
  return StartTransform<TweenKind::Rotate, TweenGoal::By>(object, degrees, speed, std::move(options));
}

TweenHandle ScaleTo(Object& object, Vector3 scale, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Scale, TweenGoal::To>(object, scale, duration, std::move(options));
}

TweenHandle ScaleFrom(Object& object, Vector3 scale, float duration, TweenOptions options) {
  return StartTransform<TweenKind::Scale, TweenGoal::From>(object, scale, duration, std::move(options));
}

// The three overloads differ only in the T they give StartValueTween, which decides how the ends
// are packed and how each step is unpacked.
TweenHandle TweenValue(Object& owner, float from, float to, float duration, std::function<void(float)> onStep,
                       TweenOptions options) {
  return StartValueTween(owner, from, to, duration, std::move(onStep), std::move(options));
}

TweenHandle TweenValue(Object& owner, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> onStep, TweenOptions options) {
  return StartValueTween(owner, from, to, duration, std::move(onStep), std::move(options));
}

TweenHandle TweenValue(Object& owner, Color from, Color to, float duration, std::function<void(Color)> onStep,
                       TweenOptions options) {
  return StartValueTween(owner, from, to, duration, std::move(onStep), std::move(options));
}

void StopTween(TweenHandle tween) {
  // A handle whose object is gone finds no system, so the call does nothing.
  if (TweenSystem* system = SystemOf(tween)) system->Stop(tween);
}

void StopTweens(Object& object) {
  // Uses FindModule through SystemOf, so stopping tweens in a world that never started one does
  // not need a system.
  if (TweenSystem* system = SystemOf(object)) system->StopAll(object);
}

bool IsTweenRunning(TweenHandle tween) {
  const TweenSystem* system = SystemOf(tween);
  // A tween whose object is gone counts as not running.
  return system != nullptr && system->IsRunning(tween);
}

bool HasTween(const Object& object) {
  const TweenSystem* system = SystemOf(object);
  // The empty braces pass no kind, so a tween of whatever kind counts; the overload below narrows
  // the same query to one kind.
  return system != nullptr && system->HasRunning(object, {});
}

bool HasTween(const Object& object, TweenKind kind) {
  const TweenSystem* system = SystemOf(object);
  return system != nullptr && system->HasRunning(object, kind);
}

}  // namespace engine
