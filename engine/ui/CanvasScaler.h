// How big a canvas's units are on the screen: one pixel each, or scaled so that a layout made for
// a reference resolution fits screens of other sizes.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// With ScaleWithScreenSize: which side of the screen the reference resolution follows.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // between width (matchWidthOrHeight 0) and height (1), on a log scale
  Expand,              // the whole reference area stays visible
  Shrink               // the reference area fills the screen, cropping one side
};

class CanvasScaler : public Component {
 public:
  // Scene-set.
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;                  // ConstantPixelSize: pixels per canvas unit
  Vector2 referenceResolution{800, 600};  // ScaleWithScreenSize: the size the layout was made for
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // Pixels per canvas unit on a screen of this size in pixels; a degenerate size or reference
  // gives 1, so a canvas never collapses.
  float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
