// A door on the link between two nodes: while closed it blocks exactly the step between them, and
// its two nodes stand in the board's restricted nodes.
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
  // Opens the door: its nodes leave the restricted list and the model plays "Open". An open
  // door stays as it is.
  void OpenDoorOne();
  // Shuts the door: its nodes are listed again and the model plays "Close". A closed door stays
  // as it is, silently.
  void CloseDoorOne();
  // Lists the door's two nodes in the board's restricted nodes, each at most once.
  void AddNodes();
  // Whether the node is one of the door's two sides (its first or second restricted node); no
  // door touches none.
  bool Touches(const Node* node) const;

  // The closed doors of `doors` that touch the node, each once, in list order.
  static std::vector<engine::Ref<DoorAnimation>> ClosedDoorsAt(const std::vector<engine::Ref<DoorAnimation>>& doors,
                                                               const Node* node);
  // The first door of `doors` that touches both nodes: the door on the step between them.
  static DoorAnimation* FindDoorBetween(const std::vector<engine::Ref<DoorAnimation>>& doors, const Node* from,
                                        const Node* to);

 protected:
  void OnFirstEnable() override;

 private:
  void DeleteNode();
  void SetModelTrigger(const char* trigger);

  // Fields, in declared order.
 public:
  engine::Ref<Board> myBoard;
  engine::Ref<engine::Object> doorOne;             // the door model; its controller has "Open" and "Close"
  std::vector<engine::Ref<Node>> restrictedNodes;  // the nodes on either side, first and second
  bool isDoorClosed = true;
  bool isDoorSciFi = false;  // kept for the level data
};

}  // namespace game
