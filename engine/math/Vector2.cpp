// A 2D vector for screen, UI and board-plane positions: x right, y up.
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/VectorText.h"

namespace engine {

// Out-of-line vector maths in which normalising and distance both go through Length, while
// equality compares squared lengths and so needs no square root.
float Vector2::Length() const { return std::sqrt(SqrLength()); }

Vector2 Vector2::Normalized() const {
  // Checked before dividing, so a zero vector never reaches the division.
  const float length = Length();
  if (length < kEpsilon) return Zero();
  return *this / length;
}

// Nearness is not transitive: a may equal b and b equal c while a and c differ.
bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrLength() < kEpsilon * kEpsilon; }

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  const float clamped = Clamp01(t);
  return a + (b - a) * clamped;
}

std::string ToString(const Vector2& v) { return FormatComponents({v.x, v.y}, 2); }

}  // namespace engine
