// A rotation as a unit quaternion, with Euler angles in the game's order (z, then x, then y).
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/VectorText.h"

namespace engine {

namespace {

// Products and trigonometry run in double so that angles read back from a float rotation keep
// float accuracy.
struct Quat {
  double x = 0;
  double y = 0;
  double z = 0;
  double w = 1;
};

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;

Quat ToDouble(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToFloat(const Quat& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

double DotD(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat NormalizedD(const Quat& q) {
  const double lengthSquared = DotD(q, q);
  if (lengthSquared == 0.0) return {};
  const double inverse = 1.0 / std::sqrt(lengthSquared);
  return {q.x * inverse, q.y * inverse, q.z * inverse, q.w * inverse};
}

Quat Multiply(const Quat& a, const Quat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat AxisRotation(double degrees, double ax, double ay, double az) {
  const double half = degrees * kDeg2RadD * 0.5;
  const double s = std::sin(half);
  return {ax * s, ay * s, az * s, std::cos(half)};
}

// Rotation matrix with columns right, up and forward (row-major indices m[row][column]).
Quat FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const double m00 = right.x, m01 = up.x, m02 = forward.x;
  const double m10 = right.y, m11 = up.y, m12 = forward.y;
  const double m20 = right.z, m21 = up.z, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    return NormalizedD({(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s});
  }
  if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    return NormalizedD({0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s});
  }
  if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    return NormalizedD({(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s});
  }
  const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
  return NormalizedD({(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s});
}

// Angles a hair below 360 are float noise around 0; reading them as 0 keeps "already at the
// target angles" checks working within the vector tolerance.
float NormalizeDegrees(double degrees) {
  constexpr double kSnapToZero = 1e-4;
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  if (wrapped > 360.0 - kSnapToZero) wrapped = 0.0;
  return static_cast<float>(wrapped) + 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Quat qx = AxisRotation(degrees.x, 1, 0, 0);
  const Quat qy = AxisRotation(degrees.y, 0, 1, 0);
  const Quat qz = AxisRotation(degrees.z, 0, 0, 1);
  return ToFloat(Multiply(Multiply(qy, qx), qz));
}

Quaternion Quaternion::Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 right = Cross(up, f).Normalized();
  // Looking along up itself leaves no plane to take right from: keep the world's right, so
  // looking straight up is a plain pitch.
  if (right == Vector3::Zero()) right = ProjectOnPlane(Vector3::Right(), f).Normalized();
  if (right == Vector3::Zero()) right = Cross(Vector3::Up(), f).Normalized();
  const Vector3 trueUp = Cross(f, right);
  return ToFloat(FromBasis(right, trueUp, f));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return Identity();
  return ToFloat(AxisRotation(degrees, unit.x, unit.y, unit.z));
}

Vector3 Quaternion::EulerAngles() const {
  const Quat q = NormalizedD(ToDouble(*this));
  // The matrix entries of R = Ry * Rx * Rz that the three angles are read from.
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double pitch = std::atan2(-m12, cosX);
  // Above float noise (about 1e-7 here) and far below what the vector tolerance can see.
  constexpr double kPoleCosine = 1e-5;
  double yaw = 0.0;
  double roll = 0.0;
  if (cosX > kPoleCosine) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
  }
  return {NormalizeDegrees(pitch * kRad2DegD), NormalizeDegrees(yaw * kRad2DegD),
          NormalizeDegrees(roll * kRad2DegD)};
}

Quaternion Quaternion::Inverse() const {
  const float sqrLength = x * x + y * y + z * z + w * w;
  if (sqrLength == 0.0f) return Identity();
  return {-x / sqrLength, -y / sqrLength, -z / sqrLength, w / sqrLength};
}

Quaternion Quaternion::NormalizedSlow() const {
  const Quat q = ToDouble(*this);
  if (DotD(q, q) == 0.0) return Identity();
  return ToFloat(NormalizedD(q));
}

Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 axis{q.x, q.y, q.z};
  const Vector3 t = Cross(axis, v) * 2.0f;
  return v + t * q.w + Cross(axis, t);
}

bool operator==(Quaternion a, Quaternion b) {
  const double cosine = DotD(NormalizedD(ToDouble(a)), NormalizedD(ToDouble(b)));
  return std::fabs(cosine) > 1.0 - 1e-6;
}

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quaternion a, Quaternion b) {
  // The angle of the difference rotation, read with atan2 so small angles stay accurate.
  const Quat difference = Multiply(NormalizedD(ToDouble(a.Inverse())), NormalizedD(ToDouble(b)));
  const double sine =
      std::sqrt(difference.x * difference.x + difference.y * difference.y +
                difference.z * difference.z);
  return static_cast<float>(2.0 * std::atan2(sine, std::fabs(difference.w)) * kRad2DegD);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  const Quat from = NormalizedD(ToDouble(a));
  Quat to = NormalizedD(ToDouble(b));
  double cosine = DotD(from, to);
  if (cosine < 0.0) {
    to = {-to.x, -to.y, -to.z, -to.w};
    cosine = -cosine;
  }
  const double angle = std::acos(std::min(cosine, 1.0));
  const double sine = std::sin(angle);
  // Nearly equal rotations: the arc is a straight line to double precision.
  double fromWeight = 1.0 - t;
  double toWeight = t;
  if (sine > 1e-9) {
    fromWeight = std::sin((1.0 - t) * angle) / sine;
    toWeight = std::sin(t * angle) / sine;
  }
  return ToFloat(NormalizedD({from.x * fromWeight + to.x * toWeight,
                              from.y * fromWeight + to.y * toWeight,
                              from.z * fromWeight + to.z * toWeight,
                              from.w * fromWeight + to.w * toWeight}));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  const double clamped = Clamp01(t);
  const Quat from = NormalizedD(ToDouble(a));
  Quat to = NormalizedD(ToDouble(b));
  if (DotD(from, to) < 0.0) to = {-to.x, -to.y, -to.z, -to.w};
  const double keep = 1.0 - clamped;
  const Quat mixed{from.x * keep + to.x * clamped, from.y * keep + to.y * clamped,
                   from.z * keep + to.z * clamped, from.w * keep + to.w * clamped};
  if (DotD(mixed, mixed) == 0.0) return Quaternion::Identity();
  return ToFloat(NormalizedD(mixed));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

std::string ToString(const Quaternion& q) { return FormatComponents({q.x, q.y, q.z, q.w}, 5); }

}  // namespace engine
