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

bool IsLinked(const Node* from, const Node* to) {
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

std::vector<Node*> EnemySensor::WatchedNodes(const Node* enemyNode) const {
  std::vector<Node*> watched;
  const auto watch = [&](bool on, engine::Vector3 offset) {
    if (!on) return;
    Node* node = NodeInDirection(offset);
    if (IsLinked(enemyNode, node) && std::find(watched.begin(), watched.end(), node) == watched.end()) {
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
  const Node* agentNode = m_board->PlayerNode();
  // The extra nodes are looked at first. A watched direction with no linked node there (a wall
  // behind a guard that also watches its back) shows nothing and the look goes on: switching an
  // extra direction on never blinds the guard in front.
  const auto seesAgentAt = [&](bool on, engine::Vector3 offset) {
    if (!on) return false;
    m_nodeToSearchTwo = NodeInDirection(offset);
    return agentNode != nullptr && m_nodeToSearchTwo == agentNode && IsLinked(enemyNode, agentNode);
  };
  m_nodeToSearch = NodeInDirection(directionToSearch);
  if (seesAgentAt(isTwoNodes, directionToSearchTwo) || seesAgentAt(isLeftStatic, directionToSearchLeft) ||
      seesAgentAt(isRightStatic, directionToSearchRight)) {
    m_foundPlayer = true;
    return;
  }
  if (!IsLinked(enemyNode, m_nodeToSearch.Get())) {
    m_foundPlayer = false;
  } else if (agentNode != nullptr && m_nodeToSearch == agentNode) {
    m_foundPlayer = true;
  }
  // Otherwise the result stands: a sensor that reported the agent is not asked again, the level
  // being lost.
}

void EnemySensor::UpdateSensorTwo(Node* myNode) {
  m_foundPlayer = myNode != nullptr && m_board && myNode == m_board->PlayerNode();
}

}  // namespace game
