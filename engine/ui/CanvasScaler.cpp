// Canvas scale from the screen size and the reference resolution.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  const float byWidth = screenSize.x / referenceResolution.x;
  const float byHeight = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending on a log scale makes a screen twice as wide and half as high come out at 1 with a
  // match of 0.5, which a linear blend would not.
  const float match = Clamp01(matchWidthOrHeight);
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine
