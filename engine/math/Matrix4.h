// A 4x4 transform matrix for the renderer, stored column-major as OpenGL reads it.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4 {
  // Element (row, column) lives at m[column * 4 + row].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // The identity matrix.
  static Matrix4 Identity();
  // Scale, then rotate, then translate: a transform's local-to-parent matrix.
  static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Projection for a view space looking along +z (x right, y up, left-handed), into OpenGL clip
  // space: z = nearZ maps to depth -1 and z = farZ to +1, and clip w is the view-space z.
  static Matrix4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  // Orthographic projection with the same view-space and clip conventions as Perspective.
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearZ,
                              float farZ);

  // Element at (row, column).
  float At(int row, int column) const { return m[column * 4 + row]; }
  // A point transformed with translation and the projective divide by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // A direction transformed without translation.
  Vector3 MultiplyVector(Vector3 vector) const;
  // The inverse matrix; identity for a singular matrix, which no valid transform produces.
  Matrix4 Inverse() const;
  // Rows and columns swapped.
  Matrix4 Transposed() const;
};

// The transform b followed by the transform a.
Matrix4 operator*(const Matrix4& a, const Matrix4& b);

}  // namespace engine
