// A linear RGBA colour with components in [0, 1].
#include "engine/math/Color.h"

#include "engine/math/MathUtil.h"

namespace engine {

namespace {

// Moves the wanted byte to the bottom and masks off the rest: 0x336699 with shift 8 gives 0x66,
// 102 / 255 = 0.4. Bits above the lowest 24 never reach a colour.
float Channel(uint32_t rgb, int shift) {
  return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

Color Color::FromHex(uint32_t rgb, float alpha) {
  return {Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha};
}

Color Lerp(Color a, Color b, float t) {
  const float clamped = Clamp01(t);
  return {LerpUnclamped(a.r, b.r, clamped), LerpUnclamped(a.g, b.g, clamped),
          LerpUnclamped(a.b, b.b, clamped), LerpUnclamped(a.a, b.a, clamped)};
}

bool operator==(Color a, Color b) {
  const float dr = a.r - b.r;
  const float dg = a.g - b.g;
  const float db = a.b - b.b;
  const float da = a.a - b.a;
  // Comparing squares avoids a square root.
  return dr * dr + dg * dg + db * db + da * da < kEpsilon * kEpsilon;
}

// Nothing is clamped, so s above 1 can push components past 1.
Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

}  // namespace engine
