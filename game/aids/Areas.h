// One box volume of a board area: it finds the board nodes that lie on the node grid inside its
// box. Volumes carry one of the tags "AreaOne" to "AreaFive"; the areas manager merges the nodes of
// every volume of one tag into that area.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class Board;
class Node;

class Areas : public engine::Component {
 public:
  // Fills the four extremes from the box's lower corners and logs them.
  void FindMinMaxValues();

  // Fields, in declared order.
  std::vector<engine::Vector3> coords;  // the distinct lower corners of the box, in world space
  std::vector<engine::Vector2> nodes;   // grid points (x, z) already examined
  std::vector<engine::Ref<Node>> allNodes;  // the board nodes inside the box: the area's nodes
  engine::Ref<Board> m_board;
  float tempX1Max = 0;
  float tempX1Min = 0;
  float tempY1Max = 0;  // the largest z
  float tempY1Min = 0;  // the smallest z

 protected:
  // The box's corners and the scan for the nodes inside it.
  void OnFirstEnable() override;

 private:
  void FindCorners();
  void ScanNodes();
};

}  // namespace game
