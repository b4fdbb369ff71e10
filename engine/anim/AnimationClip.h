// An animation clip: keyframe curves of local position, rotation and scale for an object and its
// children by path, a length, a loop flag and timed animation events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Value.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Transform;

enum class CurveProperty { Position, Rotation, Scale };

// One curve: the keys of one transform property of the object at `path`, interpolated linearly
// between keys and held at the first and last key outside them. Rotation keys are Euler angles
// in degrees (interpolated angle by angle, so a key pair 0 -> 360 turns a full circle) or
// quaternions (interpolated along the shorter arc). A curve may drive one axis only.
struct TransformCurve {
  static constexpr int kAllAxes = -1;

  std::string path;  // "" is the animated object itself; "Body/Head" a grandchild by names
  CurveProperty property = CurveProperty::Position;
  int axis = kAllAxes;  // 0, 1, 2 for x, y, z alone
  bool quaternionKeys = false;
  std::vector<float> times;            // strictly increasing, at least one
  std::vector<Vector3> values;         // position, scale or Euler degrees (one axis: that axis)
  std::vector<Quaternion> rotations;   // quaternion keys

  Vector3 SampleVector(float time) const;
  Quaternion SampleRotation(float time) const;
  // Writes the curve's value at the time onto the transform's local values.
  void Apply(float time, Transform& target) const;
};

// An operation called by name on the animated object's components when play crosses its time.
struct AnimationEvent {
  float time = 0;
  std::string operation;
  Argument argument;  // none, or a constant bool, int, float or text
};

class AnimationClip {
 public:
  // Reads a clip from its data value; on failure returns false with the error and leaves out as
  // it was. The length is the "length" member (above 0), else the last key or event time. An
  // unknown key, or a number that is not finite within a float's range, is an error.
  static bool FromValue(const Value& value, std::string name, AnimationClip& out, std::string& error);

  const std::string& Name() const { return m_name; }
  float Length() const { return m_length; }
  bool Loop() const { return m_loop; }
  const std::vector<TransformCurve>& Curves() const { return m_curves; }
  // Sorted by time; events of equal time keep their data order.
  const std::vector<AnimationEvent>& Events() const { return m_events; }

  // The clip time at a play time: wrapped into the length when looping, else held at the end.
  float ClipTime(double playTime, bool loop) const;
  // Writes every curve at the clip time, looking the paths up under root; missing paths are
  // skipped.
  void Sample(float clipTime, Object& root) const;
  // Appends the events whose play time lies in (from, to], or [from, to] when fromInclusive
  // (the first advance of a state), in time order; a looping clip repeats them every length. At
  // most 1000 are appended, those of the latest loops, and none for a stretch that is not finite.
  void CollectCrossedEvents(double from, double to, bool fromInclusive, bool loop,
                            std::vector<const AnimationEvent*>& out) const;

  // The object a curve path names under root, or none.
  static Object* FindByPath(Object& root, std::string_view path);

 private:
  std::string m_name;
  float m_length = 0;
  bool m_loop = false;
  std::vector<TransformCurve> m_curves;
  std::vector<AnimationEvent> m_events;
};

}  // namespace engine
