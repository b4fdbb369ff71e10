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

namespace {

bool AreLinked(const Node* from, const Node* to) {
  if (from == nullptr || to == nullptr) return false;
  const auto& linked = from->LinkedNodes();
  return std::find(linked.begin(), linked.end(), to) != linked.end();
}

}  // namespace

void EnemySensor::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

Node* EnemySensor::NodeInDirection(engine::Vector3 localOffset) const {
  if (!m_board) return nullptr;
  const engine::Transform& transform = GetTransform();
  return m_board->FindNodeAt(transform.Position() + transform.TransformVector(localOffset));
}

std::vector<engine::Vector3> EnemySensor::ExtraOffsets() const {
  std::vector<engine::Vector3> offsets;
  if (isTwoNodes) offsets.push_back(directionToSearchTwo);
  if (isLeftStatic) offsets.push_back(directionToSearchLeft);
  if (isRightStatic) offsets.push_back(directionToSearchRight);
  return offsets;
}

std::vector<Node*> EnemySensor::WatchedNodes(const Node* enemyNode) const {
  // The extra sides are looked at first; a side switched on with no linked node there (a guard
  // watching its back with a wall behind it) ends the look: the enemy sees nothing further, not
  // even in front.
  std::vector<Node*> watched;
  for (const engine::Vector3 offset : ExtraOffsets()) {
    Node* node = NodeInDirection(offset);
    if (!AreLinked(enemyNode, node)) return watched;
    if (std::find(watched.begin(), watched.end(), node) == watched.end()) watched.push_back(node);
  }
  Node* front = NodeInDirection(directionToSearch);
  if (AreLinked(enemyNode, front) && std::find(watched.begin(), watched.end(), front) == watched.end()) {
    watched.push_back(front);
  }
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
  for (const engine::Vector3 offset : ExtraOffsets()) {
    m_nodeToSearchTwo = NodeInDirection(offset);
    if (!AreLinked(enemyNode, m_nodeToSearchTwo.Get())) break;
  }

  const Node* agentNode = m_board->PlayerNode();
  const std::vector<Node*> watched = WatchedNodes(enemyNode);
  const auto sees = [&](const Node* node) {
    return node != nullptr && std::find(watched.begin(), watched.end(), node) != watched.end();
  };
  if (sees(agentNode)) {
    m_foundPlayer = true;
  } else if (!sees(m_nodeToSearch.Get())) {
    m_foundPlayer = false;
  }
  // Otherwise the look reached a linked front node without the agent, and the result stands: a
  // sensor that reported the agent is not asked again, the level being lost.
}

void EnemySensor::UpdateSensorTwo(Node* myNode) {
  m_foundPlayer = myNode != nullptr && m_board && myNode == m_board->PlayerNode();
}

}  // namespace game
