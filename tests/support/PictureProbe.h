// Reads colours out of a screenshot for the front-end tests: hue, saturation and value of a pixel,
// the mean colour of a small square, and how many pixels of a square show a clear hue in a range.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"

namespace testsupport {

struct Hsv {
  float hue = 0;  // degrees in [0, 360); 0 for a grey
  float saturation = 0;
  float value = 0;
};

class PictureProbe {
 public:
  // A probe of the picture, which must outlive it.
  explicit PictureProbe(const engine::Picture& picture) : m_picture(picture) {}

  static Hsv ToHsv(engine::Color c);
  // Brightness as the eye weighs the channels (Rec. 709 weights).
  static float Luminance(engine::Color c);

  // The mean colour of the (2r + 1)^2 pixels around (x, y), row y counted from the top.
  engine::Color MeanAround(int x, int y, int r) const;
  // Pixels within r of (x, y) that show a clear colour (saturation at least 0.4, value at least
  // 0.25) with a hue in [low, high] degrees.
  int CountHue(int x, int y, int r, float low, float high) const;

 private:
  const engine::Picture& m_picture;
};

}  // namespace testsupport
