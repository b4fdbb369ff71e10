// A 3D vector in world space: y up, +z forward, +x right (left-handed).
#pragma once

#include <string>

namespace engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  // Length of the vector.
  float Length() const;
  // Squared length, cheaper when only comparing.
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; a vector shorter than kEpsilon (equal to zero) gives zero.
  Vector3 Normalized() const;

  // In-place sum, difference and scaling.
  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
};

// Component-wise sum and difference, negation, and scaling by a number.
constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

// Same position: closer than kEpsilon.
bool operator==(Vector3 a, Vector3 b);

// Dot product.
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Cross product; Cross(Up, Forward) is Right in our left-handed frame.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Distance between two points.
float Distance(Vector3 a, Vector3 b);
// Interpolates from a to b with t limited to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
// Interpolates from a to b, extrapolating when t is outside [0, 1].
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
// Spherical interpolation with t limited to [0, 1]: the direction turns along the great circle
// from a's to b's and the length goes linearly from a's to b's. Opposite directions turn about an
// axis square to a (about y unless a points along it); a zero end falls back to Lerp.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
// Steps current towards target by at most maxDistanceDelta, never past it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// Component-wise product.
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Unsigned angle between two directions in degrees, 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
// v with its component along normal removed; v itself when normal is zero.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
// Text form "(1.00, 0.00, -2.00)", as log lines print it.
std::string ToString(const Vector3& v);

}  // namespace engine
