// A 3D vector in world space: y up, +z forward, +x right (left-handed).
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/VectorText.h"

namespace engine {

float Vector3::Length() const { return std::sqrt(SqrLength()); }

Vector3 Vector3::Normalized() const {
  const float length = Length();
  if (length < kEpsilon) return Zero();
  return *this / length;
}

bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrLength() < kEpsilon * kEpsilon; }



float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float distance = toTarget.Length();
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + toTarget * (maxDistanceDelta / distance);
}


float Angle(Vector3 a, Vector3 b) {
  // atan2 of sine and cosine stays accurate for nearly parallel directions, where acos does not.
  const float sine = Cross(a, b).Length();
  const float cosine = Dot(a, b);
  return std::atan2(sine, cosine) * kRad2Deg;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
  const float sqrLength = normal.SqrLength();
  if (sqrLength < kEpsilon * kEpsilon) return v;
  return v - normal * (Dot(v, normal) / sqrLength);
}

std::string ToString(const Vector3& v) { return FormatComponents({v.x, v.y, v.z}, 2); }

}  // namespace engine
