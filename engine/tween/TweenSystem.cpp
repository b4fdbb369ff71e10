// The tweens of one world: starting, advancing, completing and dropping them.
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Frame durations are floats summed as doubles: a 1 s tween at 1/60 s must end on frame 60,
// and a delay that ends at the close of a frame must not leave a sliver of motion behind.
constexpr double kTimeTolerance = 1e-6;

TweenValues Read(const TweenPlan& plan, const Object& target) {
  const Transform& transform = target.GetTransform();
  const bool local = plan.options.space == TweenSpace::Local;
  switch (plan.kind) {
    case TweenKind::Move:
      return TweenValues::Of(local ? transform.LocalPosition() : transform.Position());
    case TweenKind::Rotate:
      return TweenValues::Of(local ? transform.LocalEulerAngles() : transform.EulerAngles());
    case TweenKind::Scale:
      return TweenValues::Of(transform.LocalScale());
    case TweenKind::Custom:
      break;
  }
  return {};
}

void Put(const TweenPlan& plan, Object& target, const TweenValues& values) {
  Transform& transform = target.GetTransform();
  const bool local = plan.options.space == TweenSpace::Local;
  switch (plan.kind) {
    case TweenKind::Move:
      if (local) {
        transform.SetLocalPosition(values.AsVector3());
      } else {
        transform.SetPosition(values.AsVector3());
      }
      return;
    case TweenKind::Rotate:
      if (local) {
        transform.SetLocalEulerAngles(values.AsVector3());
      } else {
        transform.SetEulerAngles(values.AsVector3());
      }
      return;
    case TweenKind::Scale:
      transform.SetLocalScale(values.AsVector3());
      return;
    case TweenKind::Custom:
      if (plan.onStep) plan.onStep(values);
      return;
  }
}

TweenValues Add(const TweenValues& a, const TweenValues& b) {
  TweenValues sum;
  for (int i = 0; i < 4; ++i) sum.v[i] = a.v[i] + b.v[i];
  return sum;
}

// Interpolates without clamping: the Back and Elastic curves overshoot both ends.
TweenValues Interpolate(const TweenValues& from, const TweenValues& to, float t) {
  TweenValues value;
  for (int i = 0; i < 4; ++i) value.v[i] = from.v[i] + (to.v[i] - from.v[i]) * t;
  return value;
}

float LargestTurn(Vector3 from, Vector3 to) {
  return std::max({std::fabs(to.x - from.x), std::fabs(to.y - from.y), std::fabs(to.z - from.z)});
}

// A turn interpolates the three Euler angles rather than slerping, so a camera that changes its
// heading keeps its horizon level on the way (a slerp between two tilted views rolls). Each axis
// goes the short way round: from 0 to 270 turns 90 degrees back, not 270 forward. The same
// rotation also reads as (180 - x, y + 180, z + 180); whichever set asks for the smaller largest
// turn wins, so a target that is already the current rotation turns nowhere.
Vector3 NearestAngles(Vector3 from, Vector3 target) {
  auto nearest = [from](Vector3 angles) {
    return Vector3{from.x + DeltaAngle(from.x, angles.x), from.y + DeltaAngle(from.y, angles.y),
                   from.z + DeltaAngle(from.z, angles.z)};
  };
  const Vector3 direct = nearest(target);
  const Vector3 mirrored = nearest({180.0f - target.x, target.y + 180.0f, target.z + 180.0f});
  return LargestTurn(from, mirrored) < LargestTurn(from, direct) ? mirrored : direct;
}

float PathLength(const TweenPlan& plan, const TweenValues& from, const TweenValues& to) {
  if (plan.kind == TweenKind::Rotate) return LargestTurn(from.AsVector3(), to.AsVector3());
  float sum = 0;
  for (int i = 0; i < 4; ++i) sum += (to.v[i] - from.v[i]) * (to.v[i] - from.v[i]);
  return std::sqrt(sum);
}

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
  return depth;
}

// Bad numbers from data get one line each and the nearest sensible meaning.
void CheckPlan(const Object& target, TweenPlan& plan) {
  if (!(plan.duration >= 0)) {
    Log::Warning("Tween of ", &target, ": duration ", plan.duration, " is not a length of time; it ends at once");
    plan.duration = 0;
  }
  if (plan.speed && !(*plan.speed > 0)) {
    Log::Warning("Tween of ", &target, ": speed ", *plan.speed, " is not positive; it ends at once");
    plan.speed.reset();
    plan.duration = 0;
  }
  if (!(plan.options.delay >= 0)) {
    Log::Warning("Tween of ", &target, ": delay ", plan.options.delay, " is negative; it starts at once");
    plan.options.delay = 0;
  }
}

}  // namespace

TweenSystem::TweenSystem(World& world) : m_world(world) {
  m_world.AddSystem(FrameSlot::Animation, [this] { Advance(m_world.GetTime().DeltaTime()); });
}

TweenHandle TweenSystem::Start(Object& target, TweenPlan plan) {
  if (target.IsDestroyed()) return {};
  CheckPlan(target, plan);
  if (plan.kind != TweenKind::Custom) ReplaceSameKind(target, plan.kind);
  std::unique_ptr<Tween> tween = Make(target, std::move(plan));
  const TweenHandle handle{tween->id, &target};
  if (tween->delayLeft == 0) {
    Begin(*tween, target);
    if (tween->plan.duration <= 0) {
      Complete(*tween, target);
      return handle;
    }
  }
  m_byTarget[&target].push_back(tween.get());
  m_tweens.push_back(std::move(tween));
  return handle;
}

std::unique_ptr<TweenSystem::Tween> TweenSystem::Make(Object& target, TweenPlan plan) {
  auto tween = std::make_unique<Tween>();
  tween->id = ++m_lastId;
  tween->startFrame = m_world.GetTime().FrameCount();
  tween->target.Reset(&target);
  tween->delayLeft = plan.options.delay;
  tween->plan = std::move(plan);
  const TweenPlan& made = tween->plan;
  if (made.goal == TweenGoal::From) {
    tween->from = made.first;
    tween->to = Read(made, target);
    Put(made, target, tween->from);
  } else if (made.goal == TweenGoal::Between) {
    tween->from = made.first;
    tween->to = made.second;
  }
  return tween;
}

void TweenSystem::Begin(Tween& tween, Object& target) {
  tween.begun = true;
  TweenPlan& plan = tween.plan;
  if (plan.goal == TweenGoal::To || plan.goal == TweenGoal::By) {
    tween.from = Read(plan, target);
    if (plan.goal == TweenGoal::By) {
      tween.to = Add(tween.from, plan.first);
    } else if (plan.kind == TweenKind::Rotate) {
      tween.to = TweenValues::Of(NearestAngles(tween.from.AsVector3(), plan.first.AsVector3()));
    } else {
      tween.to = plan.first;
    }
  }
  if (plan.speed) plan.duration = PathLength(plan, tween.from, tween.to) / *plan.speed;
}

void TweenSystem::Run(Tween& tween, double deltaTime) {
  Object* target = tween.target.Get();
  if (target == nullptr) {
    tween.finished = true;
    return;
  }
  double motion = deltaTime;
  if (!tween.begun) {
    tween.delayLeft -= deltaTime;
    if (tween.delayLeft > kTimeTolerance) return;
    Begin(tween, *target);
    if (tween.plan.duration <= 0) return Complete(tween, *target);
    motion = -tween.delayLeft;
    if (motion <= kTimeTolerance) return;
  }
  if (motion <= 0) return;  // time scale 0: the tween stands still and reports no step

  const double duration = tween.plan.duration;
  tween.time += motion;
  double progress = 0;
  switch (tween.plan.options.loop) {
    case LoopType::None:
      if (tween.time >= duration - kTimeTolerance) return Complete(tween, *target);
      progress = tween.time / duration;
      break;
    case LoopType::Loop:
      tween.time = std::fmod(tween.time, duration);
      progress = tween.time / duration;
      break;
    case LoopType::PingPong:
      // The way back retraces the way out in reverse, curve included.
      tween.time = std::fmod(tween.time, 2.0 * duration);
      progress = tween.time <= duration ? tween.time / duration : 2.0 - tween.time / duration;
      break;
  }
  const float eased = Evaluate(tween.plan.options.ease, static_cast<float>(progress));
  Put(tween.plan, *target, Interpolate(tween.from, tween.to, eased));
}

void TweenSystem::Complete(Tween& tween, Object& target) {
  // The exact end value, not the interpolation at 1, so "arrived" tests hold exactly.
  Put(tween.plan, target, tween.to);
  // The last step may have stopped the tween or destroyed its object.
  if (!IsLive(tween)) return;
  tween.finished = true;
  if (tween.plan.options.onComplete) tween.plan.options.onComplete();
}

void TweenSystem::Advance(float deltaTime) {
  const uint64_t frame = m_world.GetTime().FrameCount();
  // Parents before children, so a child's world-space tween is not displaced by its parent's
  // tween of the same frame; at one depth, in start order. Tweens that callbacks start during
  // the pass are appended, wait for the next frame, and leave these indices valid.
  m_order.clear();
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    const Tween& tween = *m_tweens[i];
    if (tween.finished || tween.startFrame == frame) continue;
    const Object* target = tween.target.Get();
    m_order.push_back({target != nullptr ? Depth(*target) : 0, i});
  }
  std::stable_sort(m_order.begin(), m_order.end(),
                   [](const Turn& a, const Turn& b) { return a.depth < b.depth; });
  for (const Turn& turn : m_order) {
    Tween& tween = *m_tweens[turn.index];
    if (!tween.finished) Run(tween, deltaTime);
  }
  if (std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& tween) { return tween->finished; }) > 0)
    IndexTargets();
}

void TweenSystem::IndexTargets() {
  m_byTarget.clear();
  for (const auto& tween : m_tweens) {
    if (const Object* target = tween->target.Get()) m_byTarget[target].push_back(tween.get());
  }
}

const std::vector<TweenSystem::Tween*>* TweenSystem::OnTarget(const Object& target) const {
  auto it = m_byTarget.find(&target);
  return it != m_byTarget.end() ? &it->second : nullptr;
}

TweenSystem::Tween* TweenSystem::Find(TweenHandle tween) const {
  if (tween.IsNone()) return nullptr;
  // Ids grow in start order, and so does the list.
  auto it = std::lower_bound(m_tweens.begin(), m_tweens.end(), tween.id,
                             [](const std::unique_ptr<Tween>& t, uint64_t id) { return t->id < id; });
  return it != m_tweens.end() && (*it)->id == tween.id && IsLive(**it) ? it->get() : nullptr;
}

void TweenSystem::Stop(TweenHandle tween) {
  if (Tween* found = Find(tween)) found->finished = true;
}

void TweenSystem::StopAll(const Object& target) {
  if (const std::vector<Tween*>* tweens = OnTarget(target)) {
    for (Tween* tween : *tweens) {
      if (tween->target.Get() == &target) tween->finished = true;
    }
  }
}

bool TweenSystem::IsRunning(TweenHandle tween) const { return Find(tween) != nullptr; }

bool TweenSystem::HasRunning(const Object& target, std::optional<TweenKind> kind) const {
  const std::vector<Tween*>* tweens = OnTarget(target);
  return tweens != nullptr && std::any_of(tweens->begin(), tweens->end(), [&](const Tween* tween) {
           return IsLive(*tween) && tween->target.Get() == &target && (!kind || tween->plan.kind == *kind);
         });
}

void TweenSystem::ReplaceSameKind(const Object& target, TweenKind kind) {
  if (const std::vector<Tween*>* tweens = OnTarget(target)) {
    for (Tween* tween : *tweens) {
      if (tween->plan.kind == kind && tween->target.Get() == &target) tween->finished = true;
    }
  }
}

}  // namespace engine
