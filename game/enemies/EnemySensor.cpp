// An enemy's sensor: the watched nodes and the looks at the start of each enemy turn.
#include "game/enemies/EnemySensor.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/board/Board.h"
#include "game/board/Node.h"
#include "game/enemies/EnemyMover.h"

namespace game {

void EnemySensor::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

Node* EnemySensor::NodeInDirection(engine::Vector3 localOffset) const {
  if (!m_board) return nullptr;
  const engine::Transform& transform = GetTransform();
  return m_board->FindNodeAt(transform.Position() + transform.TransformVector(localOffset));
}

std::vector<Node*> EnemySensor::WatchedNodes(const Node* enemyNode) const {
  // A watched direction with no linked node there (a wall behind a guard that also watches its
  // back) shows nothing: switching an extra direction on never blinds the enemy in front.
  std::vector<Node*> watched;
  const auto watch = [&](bool on, engine::Vector3 offset) {
    if (!on) return;
    Node* node = NodeInDirection(offset);
    const bool seen = std::find(watched.begin(), watched.end(), node) != watched.end();
    if (enemyNode != nullptr && enemyNode->IsLinkedTo(node) && !seen) {
      watched.push_back(node);
    }
  };
  watch(isTwoNodes, directionToSearchTwo);
  watch(isLeftStatic, directionToSearchLeft);
  watch(isRightStatic, directionToSearchRight);
  watch(true, directionToSearch);
  return watched;
}

std::vector<Node*> EnemySensor::WatchedNodes() const {
  const EnemyMover* mover = GetObject().GetComponent<EnemyMover>();
  if (mover == nullptr) return {};
  if (isNewSpinner) {
    if (Node* node = mover->catchNode.Get()) return {node};
    return {};
  }
  return WatchedNodes(mover->CurrentNode());
}

void EnemySensor::UpdateSensor(Node* enemyNode) {
  if (!m_board) return;
  // Kept for the record: the node in front and the last extra node looked at.
  m_nodeToSearch = NodeInDirection(directionToSearch);
  if (isTwoNodes) m_nodeToSearchTwo = NodeInDirection(directionToSearchTwo);
  if (isLeftStatic) m_nodeToSearchTwo = NodeInDirection(directionToSearchLeft);
  if (isRightStatic) m_nodeToSearchTwo = NodeInDirection(directionToSearchRight);

  const Node* agentNode = m_board->PlayerNode();
  const std::vector<Node*> watched = WatchedNodes(enemyNode);
  if (agentNode != nullptr && std::find(watched.begin(), watched.end(), agentNode) != watched.end()) {
    m_foundPlayer = true;
  } else if (enemyNode == nullptr || !enemyNode->IsLinkedTo(m_nodeToSearch.Get())) {
    m_foundPlayer = false;
  }
  // Otherwise the result stands: a sensor that reported the agent is not asked again, the level
  // being lost.
}

void EnemySensor::UpdateSensorTwo(Node* myNode) {
  m_foundPlayer = myNode != nullptr && m_board && myNode == m_board->PlayerNode();
}

}  // namespace game
