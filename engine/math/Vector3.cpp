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

namespace {

// Some unit vector square to the unit vector `direction`.
Vector3 AnyPerpendicular(Vector3 direction) {
  const Vector3 axis = std::fabs(direction.y) < 0.99f ? Vector3::Up() : Vector3::Right();
  return Cross(axis, direction).Normalized();
}

}  // namespace

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  t = Clamp01(t);
  const float lengthA = a.Length();
  const float lengthB = b.Length();
  if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA;
  const Vector3 to = b / lengthB;
  const double cosine = Clamp(Dot(from, to), -1.0f, 1.0f);
  const double angle = std::acos(cosine);
  const float length = lengthA + (lengthB - lengthA) * t;
  if (angle < 1e-4) return LerpUnclamped(from, to, t).Normalized() * length;
  // Turn `from` within the plane it spans with `to` (or a chosen plane when they are opposite).
  const Vector3 across =
      (std::fabs(cosine + 1.0) < 1e-6 ? AnyPerpendicular(from) : (to - from * static_cast<float>(cosine)).Normalized());
  const double turned = angle * t;
  const Vector3 direction =
      from * static_cast<float>(std::cos(turned)) + across * static_cast<float>(std::sin(turned));
  return direction * length;
}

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
