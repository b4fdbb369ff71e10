// A mask: the shape of its own graphic clips everything inside it, for drawing and for the
// pointer (a button scrolled out of a list's view cannot be clicked).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  // Scene-set: whether the masking graphic itself is drawn, or only clips.
  bool showMaskGraphic = true;
};

}  // namespace engine
