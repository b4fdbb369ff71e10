// Where content sits inside a rectangle: a text inside its label, children inside a layout group.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 for upper, 0.5 for middle, 1 for lower: the fraction of free space left above the content.
inline float VerticalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
