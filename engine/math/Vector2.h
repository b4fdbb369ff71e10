// A 2D vector for screen, UI and board-plane positions: x right, y up.
#pragma once

#include <string>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }

  // Length of the vector.
  float Length() const;
  // Squared length, cheaper when only comparing.
  float SqrLength() const { return x * x + y * y; }
  // Unit vector in the same direction; a vector shorter than kEpsilon gives zero.
  Vector2 Normalized() const;

  // In-place sum, difference and scaling.
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
};

// Component-wise sum and difference, negation, and scaling by a number.
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

// Same position: closer than kEpsilon.
bool operator==(Vector2 a, Vector2 b);

// Dot product.
float Dot(Vector2 a, Vector2 b);
// Distance between two points.
float Distance(Vector2 a, Vector2 b);
// Interpolates from a to b with t limited to [0, 1].
Vector2 Lerp(Vector2 a, Vector2 b, float t);
// Text form "(1.00, 2.00)", as log lines print it.
std::string ToString(const Vector2& v);

}  // namespace engine
