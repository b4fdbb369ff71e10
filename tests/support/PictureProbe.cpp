// Colour probes over a screenshot.
#include "tests/support/PictureProbe.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

// The strongest channel sets the base of the hue, red at 0 degrees, green at 120 and blue at 240,
// and the other two shift it by up to 60 either way: (0, 0.45, 0.7) gives 60 * (-0.45 / 0.7 + 4),
// about 201.
Hsv PictureProbe::ToHsv(engine::Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  Hsv hsv;
  hsv.value = high;
  hsv.saturation = high > 0 ? (high - low) / high : 0;
  // For a grey the divisions below would be by zero.
  if (high == low) return hsv;
  float hue = 0;
  if (high == c.r)
    hue = 60 * std::fmod((c.g - c.b) / (high - low), 6.0f);
  else if (high == c.g)
    hue = 60 * ((c.b - c.r) / (high - low) + 2);
  else
    hue = 60 * ((c.r - c.g) / (high - low) + 4);
  // std::fmod keeps the sign, so (1, 0, 0.5) comes out at -30 and wraps to 330.
  hsv.hue = hue < 0 ? hue + 360 : hue;
  return hsv;
}

float PictureProbe::Luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

engine::Color PictureProbe::MeanAround(int x, int y, int r) const {
  engine::Color sum{0, 0, 0, 0};
  int count = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const engine::Color c = m_picture.At(x + dx, y + dy);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
      ++count;
    }
  }
  return {sum.r / count, sum.g / count, sum.b / count, 1};
}

int PictureProbe::CountHue(int x, int y, int r, float low, float high) const {
  int count = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const Hsv hsv = ToHsv(m_picture.At(x + dx, y + dy));
      // A range across 0 degrees, with low above high, matches nothing: count its two halves
      // separately.
      if (hsv.saturation >= 0.4f && hsv.value >= 0.25f && hsv.hue >= low && hsv.hue <= high) ++count;
    }
  }
  return count;
}

}  // namespace testsupport
