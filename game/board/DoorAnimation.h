// A door on the link between two nodes: while closed it blocks exactly the step between them.
// Opening and closing it, with its animation and the board's restricted nodes, come with the
// doors and keys; for now its fields are what the movers' door test reads.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class Node;

class DoorAnimation : public engine::Component {
 public:
  // Fields, in declared order.
  engine::Ref<Board> myBoard;
  engine::Ref<engine::Object> doorOne;             // the door model; its controller has "Open" and "Close"
  std::vector<engine::Ref<Node>> restrictedNodes;  // the nodes on either side, first and second
  bool isDoorClosed = true;
  bool isDoorSciFi = false;  // kept for the level data
};

}  // namespace game
