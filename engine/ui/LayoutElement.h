// Overrides how a layout group sizes one child: a preferred width or height of its own, or left
// out of the layout altogether.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  // Scene-set; a negative size means "not set": the child's content decides.
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace engine
