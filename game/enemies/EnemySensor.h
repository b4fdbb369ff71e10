// An enemy's eyes: at the start of each enemy turn it decides whether the agent stands on a node
// the enemy watches. It sees only nodes linked to its own, in the directions its offsets name in
// the enemy's local frame; a new spinner watches its catch node alone.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class Board;
class Node;

class EnemySensor : public engine::Component {
 public:
  // The result of the last look.
  bool FoundPlayer() const { return m_foundPlayer; }
  // The look from the enemy standing on enemyNode: whether the agent stands on a watched node.
  void UpdateSensor(Node* enemyNode);
  // A new spinner's look at one node.
  void UpdateSensorTwo(Node* myNode);
  // The nodes an enemy on enemyNode watches as it faces now: each extra side switched on
  // (isTwoNodes, isLeftStatic, isRightStatic, in that order), then the node in front, each linked
  // to enemyNode; the first extra side with no linked node ends the list there. UpdateSensor looks
  // at these.
  std::vector<Node*> WatchedNodes(const Node* enemyNode) const;
  // The nodes this enemy watches where it stands now: its catch node for a new spinner, otherwise
  // WatchedNodes of its mover's node. What the next look of its turn will test.
  std::vector<Node*> WatchedNodes() const;

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

  // The local offsets of the extra sides switched on, in the order they are looked at.
  std::vector<engine::Vector3> ExtraOffsets() const;
  // The node at the enemy's position plus the world form of the local offset, or none.
  Node* NodeInDirection(engine::Vector3 localOffset) const;

  // Fields, in declared order.
 public:
  bool isTwoNodes = false;
  bool isLeftStatic = false;
  bool isRightStatic = false;
  bool isNewSpinner = false;  // the turn manager asks UpdateSensorTwo with the mover's catch node
  engine::Vector3 directionToSearch{0, 0, 2};
  engine::Vector3 directionToSearchTwo{0, 0, -2};
  engine::Vector3 directionToSearchLeft{2, 0, 0};
  engine::Vector3 directionToSearchRight{-2, 0, 0};

 private:
  engine::Ref<Node> m_nodeToSearch;
  engine::Ref<Node> m_nodeToSearchTwo;
  engine::Ref<Board> m_board;
  bool m_foundPlayer = false;
};

}  // namespace game
