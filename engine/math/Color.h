// A linear RGBA colour with components in [0, 1].
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Colour from 0xRRGGBB (0x0072B2 is r 0, g 114/255, b 178/255) with the given alpha.
  static Color FromHex(uint32_t rgb, float alpha = 1);
};

// Interpolates every component from a to b with t limited to [0, 1].
Color Lerp(Color a, Color b, float t);
// Same colour: the four components closer than kEpsilon as a 4D distance.
bool operator==(Color a, Color b);
// Every component, alpha included, scaled by s (a fade multiplies alpha too).
Color operator*(Color c, float s);

}  // namespace engine
