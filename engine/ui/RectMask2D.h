// A rectangular clipping mask: its rectangle clips everything inside it, for drawing and for the
// pointer, without needing a graphic of its own.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Its whole effect is in the canvas layout pass, which clips by the rectangles of enabled masks.
class RectMask2D : public Component {};

}  // namespace engine
