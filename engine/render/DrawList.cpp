// Reusing a frame's draw list.
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  views.clear();
  meshes.clear();
  light = LightDesc{};
  fog = FogDesc{};
  ui.Clear();
  time = 0;
  flat = false;
}

}  // namespace engine
