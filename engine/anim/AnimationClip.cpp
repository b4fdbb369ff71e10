// Animation clips: reading them from data, sampling their curves and finding crossed events.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// The most events one clip raises in one frame. A frame that crosses more (a looping clip of tiny
// length, or a huge speed) raises only those of its last loops, so it can neither stall nor fill
// memory.
constexpr size_t kMaxEventsPerFrame = 1000;

// Gives a reference, so the same call reads or writes the component. Any axis but 0 and 1 means z,
// so kAllAxes has to be dealt with before calling.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The current value with the curve's axis replaced, or the sampled value for a whole-vector curve.
Vector3 WithAxes(Vector3 current, Vector3 sampled, int axis) {
  // A whole-vector curve ignores the current value; a single-axis one takes a single component
  // from the sample.
  if (axis == TransformCurve::kAllAxes) return sampled;
  Axis(current, axis) = Axis(sampled, axis);
  return current;
}

bool ReadProperty(const std::string& text, TransformCurve& curve, std::string& error) {
  // Without a dot, substr takes the whole text as the base name.
  const size_t dot = text.find('.');
  const std::string base = text.substr(0, dot);
  if (base == "position") curve.property = CurveProperty::Position;
  else if (base == "rotation") curve.property = CurveProperty::Rotation;
  else if (base == "scale") curve.property = CurveProperty::Scale;
  else return error = "\"property\" \"" + text + "\" is not position, rotation or scale (with .x, .y or .z)", false;
  // No suffix leaves the axis as the curve was built with. ReadCurve passes a fresh curve, so
  // nothing from an earlier one remains.
  if (dot == std::string::npos) return true;
  // Everything after the first dot must be the axis, so "position." and "position.x.y" are both
  // refused.
  const std::string suffix = text.substr(dot + 1);
  if (suffix == "x") curve.axis = 0;
  else if (suffix == "y") curve.axis = 1;
  else if (suffix == "z") curve.axis = 2;
  else return error = "\"property\" \"" + text + "\" names no axis x, y or z", false;
  return true;
}

// A key value must be finite and within the range of a float, as every number of a clip.
bool ReadNumber(const Value& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(number);
  return true;
}

// The length must match exactly. A bad entry may leave the earlier ones already written to out, so
// callers use out only on success.
bool ReadNumbers(const Value& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!ReadNumber(value[i], out[i])) return false;
  }
  return true;
}

// Reads one key's value into the curve; the first key decides Euler or quaternion rotation keys.
bool ReadKeyValue(const Value& value, bool firstKey, TransformCurve& curve, std::string& error) {
  // A single-axis key is stored in a vector with just that component filled from the data;
  // WithAxes later reads no other. Rotation axes come here too, so their keys are Euler degrees in
  // values and never quaternions.
  if (curve.axis != TransformCurve::kAllAxes) {
    Vector3 v;
    if (!ReadNumber(value, Axis(v, curve.axis))) return error = "\"value\" must be a number for a single axis", false;
    curve.values.push_back(v);
    return true;
  }
  float f[4] = {};
  // Only rotations may have four numbers; for a position or scale such a list falls through to the
  // three-number check and is refused.
  if (curve.property == CurveProperty::Rotation && value.is_array() && value.size() == 4) {
    // quaternionKeys is still false after an Euler first key, so a later list of four is a mix.
    // Each curve must fill just one of values and rotations, as sampling reads one list with the
    // index found in times.
    if (!firstKey && !curve.quaternionKeys) return error = "rotation keys mix Euler angles and quaternions", false;
    if (!ReadNumbers(value, f, 4)) return error = "\"value\" must be a list of 4 numbers", false;
    curve.quaternionKeys = true;
    // Normalized so that Slerp works between unit quaternions whatever scale the data was written
    // in.
    curve.rotations.push_back(Quaternion{f[0], f[1], f[2], f[3]}.Normalized());
    return true;
  }
  if (curve.quaternionKeys) return error = "rotation keys mix Euler angles and quaternions", false;
  if (!ReadNumbers(value, f, 3)) {
    const char* expected = curve.property == CurveProperty::Rotation
                               ? "\"value\" must be Euler angles [x, y, z] or a quaternion [x, y, z, w]"
                               : "\"value\" must be a list of 3 numbers";
    return error = expected, false;
  }
  curve.values.push_back({f[0], f[1], f[2]});
  return true;
}

// Turns one JSON curve into parallel lists of times and values. The property is read before the
// keys because it decides which shape a key value must have. On failure the curve may be half
// filled, and FromValue drops it.
bool ReadCurve(const Value& value, TransformCurve& curve, std::string& error) {
  if (!value.is_object()) return error = "a curve is an object", false;
  if (!detail::CheckKeys(value, {"path", "property", "keys"}, error)) return false;
  std::string property;
  const Value* keys = nullptr;
  if (!detail::ReadTextMember(value, "path", false, curve.path, error) ||
      !detail::ReadTextMember(value, "property", true, property, error) || !ReadProperty(property, curve, error) ||
      !detail::ReadArrayMember(value, "keys", true, keys, error)) {
    return false;
  }
  // FindSegment takes the first and last time without a check, so an empty list must not get past
  // here.
  if (keys->empty()) return error = "a curve needs at least one key", false;
  for (size_t i = 0; i < keys->size(); ++i) {
    const Value& key = (*keys)[i];
    const std::string place = detail::IndexedPlace("keys", i) + ": ";
    float time = 0;
    // Looking up before the type test is harmless: FindMember gives null for a value that is not
    // an object.
    const Value* keyValue = detail::FindMember(key, "value");
    if (!key.is_object()) return error = place + "a key is an object {\"time\", \"value\"}", false;
    if (!detail::CheckKeys(key, {"time", "value"}, error)) return error = place + error, false;
    if (!detail::ReadNumberMember(key, "time", true, time, error)) return error = place + error, false;
    // Strictly rising times let FindSegment search by halves and keep its divisor above 0. Times
    // 0, 0.5, 0.5 are refused at keys[2].
    if (time < 0 || (!curve.times.empty() && time <= curve.times.back())) {
      return error = place + "key times must start at 0 or later and increase", false;
    }
    if (keyValue == nullptr) return error = place + "\"value\" is missing", false;
    if (!ReadKeyValue(*keyValue, i == 0, curve, error)) return error = place + error, false;
    // Added only after the value was accepted, so the times and the values stay the same length.
    curve.times.push_back(time);
  }
  return true;
}

bool ReadEvent(const Value& value, AnimationEvent& event, std::string& error) {
  if (!value.is_object()) return error = "an event is an object", false;
  if (!detail::CheckKeys(value, {"time", "operation", "argument"}, error)) return false;
  if (!detail::ReadNumberMember(value, "time", true, event.time, error) ||
      !detail::ReadTextMember(value, "operation", true, event.operation, error)) {
    return false;
  }
  if (event.time < 0) return error = "\"time\" must not be below 0", false;
  if (event.operation.empty()) return error = "\"operation\" must name an operation", false;
  const Value* argument = detail::FindMember(value, "argument");
  // An absent argument and an explicit null both mean no argument. Whole numbers are tested before
  // numbers in general, because they pass both tests: 2 becomes an int and 2.5 a float.
  if (argument == nullptr || argument->is_null()) event.argument = std::monostate{};
  else if (argument->is_boolean()) event.argument = argument->get<bool>();
  else if (argument->is_number_integer()) event.argument = argument->get<int>();
  else if (argument->is_number()) event.argument = argument->get<float>();
  else if (argument->is_string()) event.argument = argument->get<std::string>();
  else return error = "\"argument\" must be true or false, a number or a text", false;
  return true;
}

// The key segment holding the time and the fraction along it; both ends clamp to their key.
void FindSegment(const std::vector<float>& times, float time, size_t& index, float& fraction) {
  // A fraction of 0 tells the caller to use the key at index alone. Both clamped ends return it,
  // and at the last key there is no next one to blend with.
  fraction = 0;
  if (time <= times.front()) {
    index = 0;
    return;
  }
  if (time >= times.back()) {
    index = times.size() - 1;
    return;
  }
  // upper_bound finds the first key after the time, and the one before it starts the segment. With
  // times 0, 1, 3 and time 2 it finds index 2, so index becomes 1 and the fraction (2 - 1) / (3 -
  // 1) = 0.5.
  index = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
  fraction = (time - times[index]) / (times[index + 1] - times[index]);
}

}  // namespace

Vector3 TransformCurve::SampleVector(float time) const {
  size_t index = 0;
  float fraction = 0;
  FindSegment(times, time, index, fraction);
  // Must come before the blend: at the last key, index + 1 would read past the end of the list.
  if (fraction == 0) return values[index];
  return LerpUnclamped(values[index], values[index + 1], fraction);
}

Quaternion TransformCurve::SampleRotation(float time) const {
  // Euler keys are blended as angles and only then made a rotation, so keys of 0 and 360 degrees
  // give a full turn. Slerp between the equal orientations would give none.
  if (!quaternionKeys) return Quaternion::Euler(SampleVector(time));
  size_t index = 0;
  float fraction = 0;
  FindSegment(times, time, index, fraction);
  if (fraction == 0) return rotations[index];
  return Slerp(rotations[index], rotations[index + 1], fraction);
}

// Writes local values only, so a curve moves its target relative to the parent. For a single axis
// the current value is read back first, which lets separate x, y and z curves on one object add
// up.
void TransformCurve::Apply(float time, Transform& target) const {
  switch (property) {
    case CurveProperty::Position:
      target.SetLocalPosition(WithAxes(target.LocalPosition(), SampleVector(time), axis));
      break;
    case CurveProperty::Scale:
      target.SetLocalScale(WithAxes(target.LocalScale(), SampleVector(time), axis));
      break;
    case CurveProperty::Rotation:
      // One Euler axis alone keeps the other two as the rotation reads back now.
      if (axis == kAllAxes) target.SetLocalRotation(SampleRotation(time));
      else target.SetLocalEulerAngles(WithAxes(target.LocalEulerAngles(), SampleVector(time), axis));
      break;
  }
}

// Builds the clip in a local and moves it to out at the end, so a refused clip leaves out
// untouched. Each level puts its own place before the error, giving texts such as "curves[0]:
// keys[2]: ...".
bool AnimationClip::FromValue(const Value& value, std::string name, AnimationClip& out, std::string& error) {
  if (!value.is_object()) return error = "a clip is an object", false;
  AnimationClip clip;
  clip.m_name = std::move(name);
  // The marker is unmistakable because ReadPositiveMember accepts no given length of 0 or below.
  float length = -1;  // none given: the last key or event time
  const Value* curves = nullptr;
  const Value* events = nullptr;
  if (!detail::CheckKeys(value, {"length", "loop", "curves", "events"}, error) ||
      !detail::ReadPositiveMember(value, "length", false, length, error) ||
      !detail::ReadBoolMember(value, "loop", false, clip.m_loop, error) ||
      !detail::ReadArrayMember(value, "curves", false, curves, error) ||
      !detail::ReadArrayMember(value, "events", false, events, error)) {
    return false;
  }
  float lastTime = 0;
  for (size_t i = 0; curves != nullptr && i < curves->size(); ++i) {
    TransformCurve curve;
    if (!ReadCurve((*curves)[i], curve, error)) return error = detail::IndexedPlace("curves", i) + ": " + error, false;
    // Times rise within a curve, so its last one is its greatest.
    lastTime = std::max(lastTime, curve.times.back());
    clip.m_curves.push_back(std::move(curve));
  }
  for (size_t i = 0; events != nullptr && i < events->size(); ++i) {
    AnimationEvent event;
    if (!ReadEvent((*events)[i], event, error)) return error = detail::IndexedPlace("events", i) + ": " + error, false;
    // Checked only against a given length; without one, the event itself may stretch the clip
    // through lastTime.
    if (length >= 0 && event.time > length) {
      return error = detail::IndexedPlace("events", i) + ": \"time\" " + FormatNumber(event.time) +
                     " lies beyond the clip's length " + FormatNumber(length),
             false;
    }
    lastTime = std::max(lastTime, event.time);
    clip.m_events.push_back(std::move(event));
  }
  // Can be 0, for a clip with no curves or events or with everything at time 0. ClipTime and
  // CollectCrossedEvents both handle that before dividing.
  clip.m_length = length >= 0 ? length : lastTime;
  // CollectCrossedEvents needs time order within a loop. The stable sort keeps events of equal
  // time in the order the data lists them.
  std::stable_sort(clip.m_events.begin(), clip.m_events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  out = std::move(clip);
  return true;
}

// Maps time since the start of play to a time within the clip. With a length of 2, a play time of
// 5 gives 1 when looping and 2 when not; a looping play time of exactly 4 gives 0, the start of
// the next loop. The caller's loop argument decides, not the clip's own flag.
float AnimationClip::ClipTime(double playTime, bool loop) const {
  if (m_length <= 0 || playTime <= 0) return 0;
  if (loop) return static_cast<float>(std::fmod(playTime, static_cast<double>(m_length)));
  return static_cast<float>(std::min(playTime, static_cast<double>(m_length)));
}

void AnimationClip::Sample(float clipTime, Object& root) const {
  for (const TransformCurve& curve : m_curves) {
    // Looked up again at each sample, so children added, renamed or destroyed since are taken into
    // account. A curve whose path leads nowhere is skipped and the others still apply.
    Object* target = FindByPath(root, curve.path);
    if (target != nullptr) curve.Apply(clipTime, target->GetTransform());
  }
}

// Appends to out pointers into this clip's own events, so they are good only while the clip lives
// and is not replaced.
void AnimationClip::CollectCrossedEvents(double from, double to, bool fromInclusive, bool loop,
                                         std::vector<const AnimationEvent*>& out) const {
  if (m_events.empty() || !std::isfinite(from) || !std::isfinite(to) || to < from) return;
  // The start is left out and the end included, so frames that follow on from each other raise an
  // event on their border once. fromInclusive is for a stretch whose very start counts, as when an
  // event lies at time 0.
  const auto crossed = [&](double time) { return (time > from || (fromInclusive && time == from)) && time <= to; };
  const double length = m_length;
  // Without loops each event has one moment, its own time, and the bound on events does not apply.
  if (!loop || length <= 0) {
    for (const AnimationEvent& event : m_events) {
      if (crossed(event.time)) out.push_back(&event);
    }
    return;
  }
  // Each loop k plays event e at k * length + e; one loop either side of the estimate absorbs
  // the rounding of the division. The loops are walked from the last one back, so a stretch of
  // more loops than the bound raises those of its latest loops.
  const double lastLoop = std::floor(to / length) + 1;
  // Loops before the start of play do not exist, hence the floor at 0. With length 2, from 3.5 and
  // to 4.5, the range is loops 0 to 3; an event at time 0 is then raised once, by loop 2 at 4.
  const double firstLoop = std::max(0.0, std::floor(from / length) - 1);
  // A tiny length can make the division overflow to infinity; no loop could be placed then, so
  // nothing is raised.
  if (!std::isfinite(lastLoop)) return;
  // Loops enough to reach the bound if each raises all its events, plus 2 for the loops at the end
  // that may be crossed partly or not at all. With 300 events that is 4 + 2 = 6.
  const double loopsEnough = std::ceil(static_cast<double>(kMaxEventsPerFrame) / static_cast<double>(m_events.size())) + 2;
  // Counted in whole steps: past 2^53 adding 1 to a loop index in a double changes nothing.
  const auto loops = static_cast<size_t>(std::min(lastLoop - firstLoop, loopsEnough)) + 1;
  // out may already hold events from earlier calls; the bound and the final reversal concern only
  // those added from here on.
  const size_t begin = out.size();
  for (size_t step = 0; step < loops && out.size() - begin < kMaxEventsPerFrame; ++step) {
    const double loopIndex = lastLoop - static_cast<double>(step);
    // Walked backwards like the loops, so the whole list comes out latest first and one reversal
    // puts it in time order.
    for (auto event = m_events.rbegin(); event != m_events.rend(); ++event) {
      if (!crossed(loopIndex * length + event->time)) continue;
      out.push_back(&*event);
      // Leaves only the inner walk; the outer loop's own test then ends the search.
      if (out.size() - begin == kMaxEventsPerFrame) break;
    }
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

// Follows child names separated by slashes down from the root; an empty path is the root itself.
Object* AnimationClip::FindByPath(Object& root, std::string_view path) {
  Object* current = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = nullptr;
    for (const auto& child : current->Children()) {
      // Among children of the same name the first that is not destroyed wins, and the search does
      // not come back to try another if the rest of the path fails below it.
      if (child->Name() == name && !child->IsDestroyed()) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    // After the last name the path becomes empty and ends the walk. A trailing slash does the
    // same, so "Arm/" finds Arm, whereas "Arm//Hand" looks for a child with an empty name.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current;
}

}  // namespace engine
