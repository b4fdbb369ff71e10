// An enemy's sensor as its turn manager sees it: the look at the start of each enemy turn and
// whether it found the agent. The enemies' sensor implements it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Node;

class EnemyLook : public engine::Component {
 public:
  // Whether the enemy looks from its spinner's catch node (UpdateSensorTwo) rather than from the
  // node it stands on (UpdateSensor).
  virtual bool LooksFromCatchNode() const = 0;
  // The look from the enemy standing on enemyNode.
  virtual void UpdateSensor(Node* enemyNode) = 0;
  // A new spinner's look at one node.
  virtual void UpdateSensorTwo(Node* myNode) = 0;
  // The result of the last look.
  virtual bool FoundPlayer() const = 0;
};

}  // namespace game
