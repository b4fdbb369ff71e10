// Tests for the renderer's matrices: layout, transforms, inverse and the projection conventions.
#include "engine/math/Matrix4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Compares each element with the identity within 1e-5, since products of float matrices seldom
// come out exact. The tests use it to check that a matrix times its inverse cancels out. The other
// checks send known points through a matrix and compare where they land, which fixes the order of
// operations, the memory layout and the clip space.
void ExpectNearIdentity(const Matrix4& matrix) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_NEAR(matrix.At(row, column), row == column ? 1.0f : 0.0f, 1e-5f)
          << row << ", " << column;
    }
  }
}

// Forward (0, 0, 1) is scaled to length 2, turned by 90 degrees to (2, 0, 0) and then moved to (3,
// 2, 3). MultiplyVector leaves the move out, as suits directions.
TEST(Matrix4Test, TrsScalesRotatesThenTranslatesInColumnMajorLayout) {
  const Matrix4 trs = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  EXPECT_EQ(trs.MultiplyPoint(Vector3::Forward()), (Vector3{3, 2, 3}));
  EXPECT_EQ(trs.MultiplyVector(Vector3::Forward()), (Vector3{2, 0, 0}));
  // OpenGL reads the translation from elements 12, 13 and 14.
  EXPECT_FLOAT_EQ(trs.m[12], 1);
  EXPECT_FLOAT_EQ(trs.m[13], 2);
  EXPECT_FLOAT_EQ(trs.m[14], 3);
  // Element 12 is row 0 of column 3, so transposing puts it in row 3 of column 0, which is element
  // 3.
  EXPECT_FLOAT_EQ(trs.Transposed().m[3], 1);
  EXPECT_FLOAT_EQ(trs.Transposed().At(3, 2), 3);
}

TEST(Matrix4Test, ProductAppliesTheRightHandSideFirst) {
  const Matrix4 move = Matrix4::TRS({5, 0, 0}, Quaternion::Identity(), Vector3::One());
  const Matrix4 turn = Matrix4::TRS(Vector3::Zero(), Quaternion::Euler(0, 90, 0), Vector3::One());
  // The turn takes Forward to (1, 0, 0) and the move adds 5. In the other order the point (5, 0,
  // 1) is turned as a whole and ends at (1, 0, -5).
  EXPECT_EQ((move * turn).MultiplyPoint(Vector3::Forward()), (Vector3{6, 0, 0}));
  EXPECT_EQ((turn * move).MultiplyPoint(Vector3::Forward()), (Vector3{1, 0, -5}));
  ExpectNearIdentity(Matrix4::Identity() * Matrix4::Identity());
}

TEST(Matrix4Test, InverseUndoesAndSingularFallsBackToIdentity) {
  const Matrix4 trs = Matrix4::TRS({1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
  ExpectNearIdentity(trs * trs.Inverse());
  ExpectNearIdentity(trs.Inverse() * trs);
  const Vector3 point{4, 5, -6};
  EXPECT_EQ(trs.Inverse().MultiplyPoint(trs.MultiplyPoint(point)), point);
  // A projection has a bottom row other than 0, 0, 0, 1, so this fails with an inverse that
  // handles only scale, rotation and translation.
  const Matrix4 projection = Matrix4::Perspective(60, 1.5f, 0.1f, 100);
  ExpectNearIdentity(projection * projection.Inverse());
  // A scale of 0 in y flattens space and cannot be undone, so the result is the identity and not a
  // matrix of infinities.
  ExpectNearIdentity(Matrix4::TRS(Vector3::One(), Quaternion::Identity(), {1, 0, 1}).Inverse());
}

// The camera looks along +z, so the near plane at 1 maps to -1 and the far plane at 10 to 1 after
// the division by w. The right edge is the top edge times the aspect of 2, 1.6568542. The 1 in the
// bottom row copies z into w.
TEST(Matrix4Test, PerspectiveMapsTheFrustumOntoOpenGlClipSpace) {
  // tan(45 / 2 degrees) = 0.41421356; at z = 2 the frustum's top is 2 * 0.41421356.
  const Matrix4 projection = Matrix4::Perspective(45, 2, 1, 10);
  EXPECT_EQ(projection.MultiplyPoint({0, 0, 1}), (Vector3{0, 0, -1}));
  EXPECT_EQ(projection.MultiplyPoint({0, 0, 10}), (Vector3{0, 0, 1}));
  EXPECT_NEAR(projection.MultiplyPoint({0, 0.8284271f, 2}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(projection.MultiplyPoint({1.6568542f, 0, 2}).x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(projection.At(3, 2), 1);
}

TEST(Matrix4Test, OrthographicMapsTheBoxOntoOpenGlClipSpace) {
  const Matrix4 projection = Matrix4::Orthographic(-4, 4, -2, 2, 0.5f, 20);
  EXPECT_EQ(projection.MultiplyPoint({-4, -2, 0.5f}), (Vector3{-1, -1, -1}));
  EXPECT_EQ(projection.MultiplyPoint({4, 2, 20}), (Vector3{1, 1, 1}));
  // Depth is linear here, so the middle of the range, (0.5 + 20) / 2 = 10.25, maps to 0.
  EXPECT_EQ(projection.MultiplyPoint({0, 0, 10.25f}), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace engine
