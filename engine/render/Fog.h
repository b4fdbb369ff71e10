// Distance fog: the board fades into the void far from the camera. Drawn from quality "Medium" up.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Palette.h"

namespace engine {

class Fog : public Component {
 public:
  Color color = palette::kVoid;
  float startDistance = 20;  // from the camera, where the fog begins
  float endDistance = 60;    // where it hides everything

  FogDesc Describe() const { return {true, color, startDistance, endDistance}; }
};

}  // namespace engine
