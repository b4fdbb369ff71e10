// A 4x4 transform matrix for the renderer, stored column-major as OpenGL reads it.
#include "engine/math/Matrix4.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

namespace {

// No range check: row and column must be 0 to 3. Row 0, column 3 lands in m[12].
void Set(Matrix4& matrix, int row, int column, float value) { matrix.m[column * 4 + row] = value; }

// A default Matrix4 is the identity, so its diagonal has to be cleared for Perspective, which
// needs 0 at (3, 3).
Matrix4 Zeroed() {
  Matrix4 matrix;
  for (float& element : matrix.m) element = 0.0f;
  return matrix;
}

}  // namespace

Matrix4 Matrix4::Identity() { return Matrix4{}; }

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each column is where a local axis ends up. Scaling the rotated axis equals scaling along the
  // local axis first and rotating afterwards.
  const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                           rotation * Vector3::Forward() * scale.z};
  // Starting from the identity leaves the bottom row at 0, 0, 0, 1, so transformed points keep w =
  // 1.
  Matrix4 matrix;
  for (int column = 0; column < 3; ++column) {
    Set(matrix, 0, column, axes[column].x);
    Set(matrix, 1, column, axes[column].y);
    Set(matrix, 2, column, axes[column].z);
  }
  Set(matrix, 0, 3, position.x);
  Set(matrix, 1, 3, position.y);
  Set(matrix, 2, 3, position.z);
  return matrix;
}

Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  // Half the vertical angle, in radians: 90 degrees gives tan(45) = 1 and a focal of 1. The angle
  // must lie between 0 and 180.
  const float focal = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
  const float depth = farZ - nearZ;
  Matrix4 matrix = Zeroed();
  Set(matrix, 0, 0, focal / aspect);
  Set(matrix, 1, 1, focal);
  // With nearZ 1 and farZ 3 these two entries are 2 and -3. After the divide by w = z, z = 1 gives
  // (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1. Equal planes would divide by zero.
  Set(matrix, 2, 2, (farZ + nearZ) / depth);
  Set(matrix, 2, 3, -2.0f * farZ * nearZ / depth);
  // +z is forward in view space, so clip w is +z (a right-handed GL camera would use -z).
  Set(matrix, 3, 2, 1.0f);
  return matrix;
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearZ,
                              float farZ) {
  // The identity's bottom row stays, so w is 1 and size does not change with distance.
  Matrix4 matrix;
  Set(matrix, 0, 0, 2.0f / (right - left));
  Set(matrix, 1, 1, 2.0f / (top - bottom));
  Set(matrix, 2, 2, 2.0f / (farZ - nearZ));
  // The offsets centre the box on 0. For left 0 and right 10 the scale is 0.2 and the offset -1,
  // so x = 0 maps to -1 and x = 10 to 1.
  Set(matrix, 0, 3, -(right + left) / (right - left));
  Set(matrix, 1, 3, -(top + bottom) / (top - bottom));
  Set(matrix, 2, 3, -(farZ + nearZ) / (farZ - nearZ));
  return matrix;
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
  const float x = At(0, 0) * point.x + At(0, 1) * point.y + At(0, 2) * point.z + At(0, 3);
  const float y = At(1, 0) * point.x + At(1, 1) * point.y + At(1, 2) * point.z + At(1, 3);
  const float z = At(2, 0) * point.x + At(2, 1) * point.y + At(2, 2) * point.z + At(2, 3);
  const float w = At(3, 0) * point.x + At(3, 1) * point.y + At(3, 2) * point.z + At(3, 3);
  // With w = 1 the divide would change nothing; with w = 0 it would give infinities or NaN, so the
  // undivided values are returned.
  if (w == 0.0f || w == 1.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

// The length is not restored: a scaling matrix scales the result as well.
Vector3 Matrix4::MultiplyVector(Vector3 vector) const {
  return {At(0, 0) * vector.x + At(0, 1) * vector.y + At(0, 2) * vector.z,
          At(1, 0) * vector.x + At(1, 1) * vector.y + At(1, 2) * vector.z,
          At(2, 0) * vector.x + At(2, 1) * vector.y + At(2, 2) * vector.z};
}

Matrix4 Matrix4::Inverse() const {
  // Cofactors from the 2x2 determinants of the top two rows (s) and the bottom two rows (c).
  const double a00 = At(0, 0), a01 = At(0, 1), a02 = At(0, 2), a03 = At(0, 3);
  const double a10 = At(1, 0), a11 = At(1, 1), a12 = At(1, 2), a13 = At(1, 3);
  const double a20 = At(2, 0), a21 = At(2, 1), a22 = At(2, 2), a23 = At(2, 3);
  const double a30 = At(3, 0), a31 = At(3, 1), a32 = At(3, 2), a33 = At(3, 3);
  const double s0 = a00 * a11 - a10 * a01;
  const double s1 = a00 * a12 - a10 * a02;
  const double s2 = a00 * a13 - a10 * a03;
  const double s3 = a01 * a12 - a11 * a02;
  const double s4 = a01 * a13 - a11 * a03;
  const double s5 = a02 * a13 - a12 * a03;
  const double c5 = a22 * a33 - a32 * a23;
  const double c4 = a21 * a33 - a31 * a23;
  const double c3 = a21 * a32 - a31 * a22;
  const double c2 = a20 * a33 - a30 * a23;
  const double c1 = a20 * a32 - a30 * a22;
  const double c0 = a20 * a31 - a30 * a21;
  const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exact zero or a non-finite value counts as singular, for instance a scale of 0 on one
  // axis. A tiny determinant still goes through and gives very large entries.
  if (determinant == 0.0 || !std::isfinite(determinant)) return Identity();
  const double inv = 1.0 / determinant;
  // The adjugate, already transposed, so dividing by the determinant gives the inverse. For a
  // uniform scale of 2, c5 is 2 and the first entry 2 * 2 = 4; the determinant is 8, and 4 / 8 =
  // 0.5 undoes the scale.
  const double b[4][4] = {
      {(a11 * c5 - a12 * c4 + a13 * c3), (-a01 * c5 + a02 * c4 - a03 * c3),
       (a31 * s5 - a32 * s4 + a33 * s3), (-a21 * s5 + a22 * s4 - a23 * s3)},
      {(-a10 * c5 + a12 * c2 - a13 * c1), (a00 * c5 - a02 * c2 + a03 * c1),
       (-a30 * s5 + a32 * s2 - a33 * s1), (a20 * s5 - a22 * s2 + a23 * s1)},
      {(a10 * c4 - a11 * c2 + a13 * c0), (-a00 * c4 + a01 * c2 - a03 * c0),
       (a30 * s4 - a31 * s2 + a33 * s0), (-a20 * s4 + a21 * s2 - a23 * s0)},
      {(-a10 * c3 + a11 * c1 - a12 * c0), (a00 * c3 - a01 * c1 + a02 * c0),
       (-a30 * s3 + a31 * s1 - a32 * s0), (a20 * s3 - a21 * s1 + a22 * s0)}};
  Matrix4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      Set(result, row, column, static_cast<float>(b[row][column] * inv));
    }
  }
  return result;
}

Matrix4 Matrix4::Transposed() const {
  Matrix4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) Set(result, column, row, At(row, column));
  }
  return result;
}

// Order matters. With a moving x by 5 and b scaling by 2, x = 1 becomes 2 and then 7; swapped, it
// becomes 6 and then 12.
Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
      Set(result, row, column, sum);
    }
  }
  return result;
}

}  // namespace engine
