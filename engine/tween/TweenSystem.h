// The tweens of one world: starts them, advances them once a frame in the world's animation slot
// and drops them when they end, are stopped or lose their object. A module of the world:
// world.Module<TweenSystem>(), made by the first tween started. Game code uses Tween.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

// Up to four numbers a tween runs between: a float, a vector (x, y, z) or a colour (r, g, b, a).
struct TweenValues {
  float v[4] = {};

  static TweenValues Of(float value) { return {{value, 0, 0, 0}}; }
  static TweenValues Of(Vector3 value) { return {{value.x, value.y, value.z, 0}}; }
  static TweenValues Of(Color value) { return {{value.r, value.g, value.b, value.a}}; }
  Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
  Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
};

// How a tween finds its end points.
enum class TweenGoal {
  To,       // from the value when the motion begins to the given one
  By,       // from the value when the motion begins to that value plus the given offset
  From,     // from the given value (set at once) back to the value at the start call
  Between,  // value tweens: between two given values
};

// Everything a tween needs to know when it is started.
struct TweenPlan {
  TweenKind kind = TweenKind::Custom;
  TweenGoal goal = TweenGoal::Between;
  TweenValues first;   // the target, offset or start that the goal names
  TweenValues second;  // the end of a value tween
  float duration = 0;
  std::optional<float> speed;  // when set, the duration is the distance over it
  TweenOptions options;
  std::function<void(const TweenValues&)> onStep;  // value tweens
};

class TweenSystem {
 public:
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Starts a tween of the object, replacing a running move, rotate or scale tween of its kind.
  TweenHandle Start(Object& target, TweenPlan plan);
  void Stop(TweenHandle tween);
  void StopAll(const Object& target);
  bool IsRunning(TweenHandle tween) const;
  bool HasRunning(const Object& target, std::optional<TweenKind> kind) const;

  // Advances every tween by the frame's scaled duration; the world calls it once a frame.
  void Advance(float deltaTime);

 private:
  struct Tween {
    uint64_t id = 0;
    uint64_t startFrame = 0;  // the frame it was started in; it first advances in the next
    Ref<Object> target;
    TweenPlan plan;
    TweenValues from;
    TweenValues to;
    double delayLeft = 0;
    double time = 0;  // seconds of motion, within one loop (two legs for ping-pong)
    bool begun = false;
    bool finished = false;  // completed or stopped; removed after the pass
  };

  friend class World;
  // Plugs the system into the world's animation slot.
  explicit TweenSystem(World& world);

  std::unique_ptr<Tween> Make(Object& target, TweenPlan plan);
  // Reads the start values and works out the duration of a speed tween.
  void Begin(Tween& tween, Object& target);
  // Runs one frame of the tween: its delay, then its motion, then its completion.
  void Run(Tween& tween, double deltaTime);
  void Complete(Tween& tween, Object& target);
  static bool IsLive(const Tween& tween) { return !tween.finished && tween.target; }
  Tween* Find(TweenHandle tween) const;
  void ReplaceSameKind(const Object& target, TweenKind kind);
  // The tweens started on the object that are still listed; finished ones among them too.
  const std::vector<Tween*>* OnTarget(const Object& target) const;
  void IndexTargets();

  // One tween's place in a pass.
  struct Turn {
    int depth = 0;     // of its object in the hierarchy
    size_t index = 0;  // into m_tweens
  };

  World& m_world;  // not owned: the world that owns this system
  uint64_t m_lastId = 0;
  std::vector<std::unique_ptr<Tween>> m_tweens;  // in start order; stable while callbacks run
  std::vector<Turn> m_order;                     // the current pass; kept to reuse its memory
  // m_tweens by the object each was started on, so starting one on a board of thousands of
  // moving pieces does not look through all of them.
  std::unordered_map<const Object*, std::vector<Tween*>> m_byTarget;
};

}  // namespace engine
