// The base of everything a canvas draws (images, text labels): a colour, and whether the
// pointer can hit it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // Scene-set. The colour multiplies the picture or text; fades change its alpha.
  Color color = Color::White();
  // Off for decorations that must not catch clicks meant for what lies under them.
  bool raycastTarget = true;

  // The rectangle this graphic fills (on its own object), or none when the object has none.
  RectTransform* GetRectTransform() const;
  // The nearest canvas on this object or above it, or none.
  Canvas* GetCanvas() const;
  // Sets the colour (bindable, and the per-step target of colour fades).
  void SetColor(Color newColor) { color = newColor; }
};

}  // namespace engine
