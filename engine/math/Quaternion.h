// A rotation as a unit quaternion, with Euler angles in the game's order (z, then x, then y).
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  // No rotation.
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  // Rotation by Euler angles in degrees: about z first, then x, then y (qy * qx * qz).
  static Quaternion Euler(Vector3 degrees);
  // Euler(Vector3{x, y, z}).
  static Quaternion Euler(float x, float y, float z);
  // Rotation turning +z onto forward with its up as close to up as possible; identity for a zero
  // forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Rotation by degrees about axis (clockwise looking along the axis, as left-handed frames go).
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  // Euler angles in degrees that Euler() turns back into this rotation, each in [0, 360). Looking
  // straight up or down, z reads 0 and y carries the whole turn.
  Vector3 EulerAngles() const;
  // The opposite rotation.
  Quaternion Inverse() const;
  // Same rotation at unit length; identity for a zero quaternion.
  // Transforms normalise every rotation they are given, and most already have length 1: those
  // return at once.
  Quaternion Normalized() const {
    const float lengthSquared = x * x + y * y + z * z + w * w;
    if (lengthSquared > 1.0f - 1e-6f && lengthSquared < 1.0f + 1e-6f) return *this;
    return NormalizedSlow();
  }
  // Normalised in double precision; the identity for a zero quaternion.
  Quaternion NormalizedSlow() const;
};

// Rotation b followed by rotation a.
// In float and inline: the hot path of every transform that turns; Euler and slerp keep double.
inline Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// v rotated by q, which like every rotation here has unit length.
Vector3 operator*(Quaternion q, Vector3 v);
// Same rotation (q and -q included): |cos| of the half angle between them above 1 - 1e-6, that
// is within about 0.16 degrees.
bool operator==(Quaternion a, Quaternion b);

// Four-component dot product.
float Dot(Quaternion a, Quaternion b);
// Angle in degrees of the smallest rotation turning a into b.
float Angle(Quaternion a, Quaternion b);
// Spherical interpolation along the shorter arc with t limited to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
// Spherical interpolation along the shorter arc, extrapolating when t is outside [0, 1].
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
// Normalised linear interpolation along the shorter arc with t limited to [0, 1].
Quaternion Lerp(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDegrees, never past it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
// Text form "(0.00000, 0.70711, 0.00000, 0.70711)".
std::string ToString(const Quaternion& q);

}  // namespace engine
