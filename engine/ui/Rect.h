// An axis-aligned rectangle: a corner (x, y at the lower left, y up) and a size.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so neighbouring widgets that touch both take a point on the seam.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  // The overlap of two rectangles; when they do not meet, a rectangle of negative size that
  // contains no point.
  Rect Intersect(const Rect& other) const;
};

}  // namespace engine
