// The board areas: each numbered area picks the camera viewpoint and the agent's control
// inversion while the agent is in it. Its behaviour comes with the areas' own work; for now it
// carries its fields and receives the board's reports of the agent's node.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/board/BoardAreas.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class Node;
class PlayerInput;

class AreasManager : public BoardAreas {
 public:
  // Told the agent's node by the board, before and after every resolution. Not built yet: it
  // does nothing.
  void CheckAreasManagerPlayerNode(Node* playerNode) override;

  // Fields, in declared order.
  std::vector<engine::Ref<engine::Object>> allAreasOne;
  bool controlsInvertOne = false;
  std::vector<engine::Ref<engine::Object>> allAreasTwo;
  bool controlsInvertTwo = false;
  std::vector<engine::Ref<engine::Object>> allAreasThree;
  bool controlsInvertThree = false;
  std::vector<engine::Ref<engine::Object>> allAreasFour;
  bool controlsInvertFour = false;
  std::vector<engine::Ref<engine::Object>> allAreasFive;
  bool controlsInvertFive = false;
  std::vector<engine::Ref<Node>> nodesOne;
  std::vector<engine::Ref<Node>> nodesTwo;
  std::vector<engine::Ref<Node>> nodesThree;
  std::vector<engine::Ref<Node>> nodesFour;
  std::vector<engine::Ref<Node>> nodesFive;
  engine::Ref<Board> m_board;
  engine::Ref<engine::Object> m_cameraOrbit;  // carries the level camera rig
  engine::Ref<PlayerInput> m_playerInput;
};

}  // namespace game
