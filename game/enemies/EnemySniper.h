// An enemy marksman off the board: it covers a fixed line of nodes, cut at the first closed door,
// and its ray stops at the first living enemy in the line. An agent on the open line, past the
// node beside the post, with no living enemy between it and the marksman loses the level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class GameManager;
class Node;
class PlayerManager;

class EnemySniper : public engine::Component {
 public:
  // One step of the marksman, bound by the level data after the board has the agent's new node.
  void SniperStep();
  // Where the last step found the line open to a shot: its open part past the node beside the
  // post, which the marksman only aims at. A living enemy in the line still shields those behind.
  std::vector<Node*> FiringNodes() const;

 private:
  friend struct EnemiesTypeFields;

  // Splits the line into its open part and the part cut off by the first closed door.
  void CreateNodes();
  // Whether the node is an element of the list.
  static bool CheckNode(const Node* checkNode, const std::vector<engine::Ref<Node>>& checkedArray);
  // The ray reaches the node at that index of the open part.
  void SetRayLength(int index);
  // With the agent on the open part: whether a living enemy between stops the ray; otherwise the
  // level is lost.
  bool CheckEnemies();
  // With the agent off the open part: whether a living enemy stops the ray.
  bool JustCheckEnemies();
  // Whether a living enemy stands on the node.
  bool HasLivingEnemy(const Node* node, bool logDead) const;
  // The agent is shot: the ray reaches it and the level is lost.
  void ShootAgent(int index);

  // Fields, in declared order.
 public:
  engine::Ref<Board> myBoard;
  engine::Ref<GameManager> myGM;
  engine::Ref<PlayerManager> myPM;
  std::vector<engine::Ref<Node>> allNodes;  // the line of fire, nearest the marksman first
  engine::Ref<Node> playerNode;
  int playerNodeIndex = 0;
  engine::Ref<engine::Object> sniperRay;  // its local z scale is the ray's length in nodes
  std::vector<engine::Ref<Node>> myActiveNodes;
  std::vector<engine::Ref<Node>> myNonActiveNodes;
  std::vector<engine::Ref<Node>> restrictedNodesFromBoard;
};

}  // namespace game
