// The tweening API for game code: move, rotate, scale and value tweens with a delay, a curve, a
// loop type and callbacks, and the calls that stop and query them.
//
//   MoveTo(piece, destination, TweenSpeed{moveSpeed}, {.delay = tweenDelay, .ease = easeType});
//   RotateTo(camera, target, 1.0f, {.ease = EaseType::InOutSine});
//
// Rules every tween follows:
// - Tweens advance in the world's animation slot, after routines, on scaled time: at time scale 0
//   they stand still, delays included. A tween started during a frame first advances in the next
//   frame, so it lasts its duration counted from the call.
// - Within a frame, tweens of parents advance before those of their children (so a child's
//   world-space tween is not displaced by its parent's), and otherwise in the order they were
//   started.
// - A new move, rotate or scale tween on an object replaces the running tween of the same kind
//   on that object (also one still waiting out its delay). Value tweens never replace each other:
//   two colour fades on one graphic both run, and the later one's step comes last each frame.
// - A tween of duration 0 with no delay applies its end value in the call that starts it and
//   calls its completion callback there; with a delay it does so when the delay has passed. A
//   looping tween of duration 0 completes the same way: a loop of no length cannot repeat.
// - Start values are read when the motion begins, after the delay; a move-from or scale-from
//   jumps to its given start at once and travels back to where the object stood at the call.
// - A tween whose object is destroyed is dropped silently; its callbacks never run again.
//   Deactivating the object does not stop its tweens: a hidden object still arrives where it
//   was sent, so it shows in its proper place when it is activated again.
// - Stopping a tween (or replacing it) never calls its completion callback; a looping tween
//   never completes.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType {
  None,      // runs once and completes
  Loop,      // jumps back to the start at the end and repeats
  PingPong,  // runs back to the start at the end, then forward again, and so on
};

// What a tween changes; Custom is a value tween, whose step callback does the work.
enum class TweenKind { Move, Rotate, Scale, Custom };

// Which position or rotation a tween reads and writes: the world one, or the one relative to
// the parent. Scale tweens always work on the local scale.
enum class TweenSpace { World, Local };

// Names one started tween; none (id 0) when nothing was started. The tween belongs to the tween
// system of its object's world, which the handle reaches through the object.
struct TweenHandle {
  uint64_t id = 0;     // unique within the object's world
  Ref<Object> target;  // the object it moves, or the owner of a value tween
  bool IsNone() const { return id == 0; }
};

// A rate in place of a duration: world units per second for moves, degrees per second for turns
// (the largest of the three angle changes). The duration is the distance over the rate.
struct TweenSpeed {
  float perSecond = 0;
};

// Options shared by every tween; the zero value is no delay, linear, no loop, world space.
struct TweenOptions {
  float delay = 0;  // scaled seconds before the motion starts
  EaseType ease = EaseType::Linear;
  LoopType loop = LoopType::None;
  TweenSpace space = TweenSpace::World;
  std::function<void()> onComplete = nullptr;  // once, after the end value is applied
};

// Moves the object to the position.
TweenHandle MoveTo(Object& object, Vector3 position, float duration, TweenOptions options = {});
TweenHandle MoveTo(Object& object, Vector3 position, TweenSpeed speed, TweenOptions options = {});
// Moves the object by the offset from where it stands when the motion begins.
TweenHandle MoveBy(Object& object, Vector3 offset, float duration, TweenOptions options = {});
TweenHandle MoveBy(Object& object, Vector3 offset, TweenSpeed speed, TweenOptions options = {});
// Puts the object at the position at once and moves it back to where it stands now.
TweenHandle MoveFrom(Object& object, Vector3 position, float duration, TweenOptions options = {});

// Turns the object to the Euler angles (degrees) the short way round each axis. The angles are
// interpolated, not the rotations slerped, so a tilted camera keeps its horizon level as it turns.
TweenHandle RotateTo(Object& object, Vector3 eulerAngles, float duration, TweenOptions options = {});
TweenHandle RotateTo(Object& object, Vector3 eulerAngles, TweenSpeed speed, TweenOptions options = {});
// Turns the object by the Euler angles (degrees), whole turns included: (0, 720, 0) spins twice.
TweenHandle RotateBy(Object& object, Vector3 degrees, float duration, TweenOptions options = {});
TweenHandle RotateBy(Object& object, Vector3 degrees, TweenSpeed speed, TweenOptions options = {});

// Scales the object's local scale to the scale.
TweenHandle ScaleTo(Object& object, Vector3 scale, float duration, TweenOptions options = {});
// Sets the local scale at once and grows (or shrinks) it back to the scale it has now.
TweenHandle ScaleFrom(Object& object, Vector3 scale, float duration, TweenOptions options = {});

// Runs a value from one end to the other, handing the current value to onStep on every frame
// the tween advances (the last call gets the end value). The owner's lifetime bounds the tween.
TweenHandle TweenValue(Object& owner, float from, float to, float duration,
                       std::function<void(float)> onStep, TweenOptions options = {});
TweenHandle TweenValue(Object& owner, Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> onStep, TweenOptions options = {});
TweenHandle TweenValue(Object& owner, Color from, Color to, float duration,
                       std::function<void(Color)> onStep, TweenOptions options = {});

// Stops the tween where it stands; a finished or unknown tween is left alone.
void StopTween(TweenHandle tween);
// Stops every tween of the object, value tweens it owns included.
void StopTweens(Object& object);
// Whether the tween has been started and has not yet completed, been stopped or lost its object.
bool IsTweenRunning(TweenHandle tween);
// Whether the object has a running tween (of the kind), one waiting out its delay included.
bool HasTween(const Object& object);
bool HasTween(const Object& object, TweenKind kind);

}  // namespace engine
