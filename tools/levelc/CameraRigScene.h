// Writes a level's camera rig: the rig with the board framing and the level camera controller, its
// pivot over the board's centre, the level camera, the five area viewpoints and the top view under
// the pivot, and the on-screen joystick that tilts it.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/levelc/LevelSource.h"

namespace levelc {

// The ids the rig's objects take and those of the HUD pieces the framing keeps clear.
struct CameraRigIds {
  int rig = 0;
  int pivot = 0;
  int camera = 0;     // the level camera, which the board and the panels switch
  int firstView = 0;  // five area viewpoints, then the top view
  int joystick = 0;
  int sniperView = 0;  // the rifle's turntable, in a level with a rifle
  int hud = 0;
  int taskPanel = 0;
  int hintButton = 0;
};

class CameraRigScene {
 public:
  // The rig's objects in scene order. `camera` is the level camera's object as the compiler frames
  // it for a portrait screen, with its world position; it becomes a child of the pivot.
  static nlohmann::ordered_json Objects(const LevelSource& level, const CameraRigIds& ids, nlohmann::ordered_json camera);
};

}  // namespace levelc
