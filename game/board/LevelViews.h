// The level camera as the board's aids see it: an area picks one of the camera's preset viewpoints,
// a sniper-rifle node toggles the top view. The level camera rig implements it, so the areas never
// depend on the camera's own folder.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LevelViews : public engine::Component {
 public:
  // Glide to the preset viewpoint `index` (0 to 4, one per area).
  virtual void SetCameraPosition(int index) = 0;
  // Toggle between the top view and the last area viewpoint.
  virtual void SetTopPosition() = 0;
};

}  // namespace game
