// The scripted scene drawn by the game's renderer: the board's nodes and links, the pieces from
// the game's models, a camera and the key light, posed at any time of the script.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "tools/cutscene/CutsceneScript.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace cutscene {

class Stage {
 public:
  // Builds the scene of the script into the world.
  Stage(engine::World& world, Script script);

  // Puts every piece and the camera where the script has them at `time` seconds.
  void Pose(double time);

 private:
  void BuildBoard();
  void BuildPieces();
  void BuildCamera();
  void PosePiece(std::size_t index, double time);

  engine::World& m_world;
  Script m_script;
  std::vector<engine::Ref<engine::Object>> m_pieces;  // in the script's order
  std::vector<float> m_yaw;                           // each piece's last heading, degrees
  engine::Ref<engine::Object> m_camera;
};

}  // namespace cutscene
