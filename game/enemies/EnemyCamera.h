// A security camera: it turns through a cycle of headings and watches one node for each; the
// board compares the agent's node with its watched nodes. Its behaviour comes with the cameras'
// own work; for now it carries the fields the level data sets.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class Board;
class Node;

class EnemyCamera : public engine::Component {
 public:
  // Fields, in declared order.
  engine::Ref<Board> m_board;
  bool canRotate = false;
  std::vector<engine::Vector3> targets;         // the headings, as Euler angles in degrees
  std::vector<engine::Ref<Node>> targetsNodes;  // the watched node of each heading
  engine::Ref<Node> catchNode;                  // watched at the current heading
  engine::Ref<Node> catchNodeTwo;               // watched at the next heading
  int cameraCond = 0;
  bool playerCatch = false;
  engine::Ref<Node> myPlayerNode;
};

}  // namespace game
