// Rectangle overlap.
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {

// Takes the larger low edges and the smaller high edges; rectangles that just touch give a
// zero-width or zero-height overlap, which still contains points on the seam.
Rect Rect::Intersect(const Rect& other) const {
  const float left = std::max(XMin(), other.XMin());
  const float bottom = std::max(YMin(), other.YMin());
  const float right = std::min(XMax(), other.XMax());
  const float top = std::min(YMax(), other.YMax());
  if (right < left || top < bottom) return {left, bottom, -1, -1};
  return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
