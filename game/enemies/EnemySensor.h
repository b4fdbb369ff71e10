// An enemy's eyes: at the start of each enemy turn it decides whether the agent stands on a node
// the enemy watches. The looks themselves come with the enemies' own work.
#pragma once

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
  // The look from the enemy standing on enemyNode. Not built yet: it does nothing, so
  // m_foundPlayer keeps its value (false unless the level data sets it).
  void UpdateSensor(Node* enemyNode);
  // A new spinner's look at one node. Not built yet: it does nothing either.
  void UpdateSensorTwo(Node* myNode);

 protected:
  void OnCreate() override;

 private:
  friend struct EnemiesTypeFields;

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
