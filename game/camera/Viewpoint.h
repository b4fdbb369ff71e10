// One preset viewpoint of the level camera, as the level describes it: how steeply it looks down,
// which way it faces and which part of the board it frames. The board framing places it for the
// screen's shape and the room the HUD leaves.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace game {

class Viewpoint : public engine::Component {
 public:
  // Fields, in declared order; all scene-set.
  float tilt = 52;  // degrees the view looks down from the horizontal, 20 to 90
  float turn = 0;   // degrees the view faces round from up the plan (+z), clockwise seen from above
  float zoom = 1;   // above 1 comes closer than the fit, below 1 stands back
  bool wholeBoard = true;   // frames every node; else the box below
  engine::Vector2 frameMin;  // the framed box's corners, world (x, z), nodes at its edges
  engine::Vector2 frameMax;
};

}  // namespace game
