// A board position: neighbour search, the reveal cascade and the links between nodes.
#include "game/board/Node.h"

#include <algorithm>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/board/Board.h"
#include "game/board/Link.h"
#include "game/board/Obstacle.h"
#include "game/board/Utility.h"

namespace game {

namespace {

// Builds the graph that pieces move on. Creation records each node's coordinate, the first
// enabling finds its grid neighbours, and InitNode later starts a reveal that spreads from node to
// node. During that reveal each neighbour with no obstacle in between is linked, and only links,
// not mere neighbourhood, make a step legal. The neighbour lists must therefore be filled before
// the first InitNode, and a node the reveal never reaches stays hidden and unlinked.
bool Contains(const std::vector<engine::Ref<Node>>& nodes, const Node* node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

void AddOnce(std::vector<engine::Ref<Node>>& nodes, Node& node) {
  if (!Contains(nodes, &node)) nodes.emplace_back(&node);
}

}  // namespace

bool Node::IsLinkedTo(const Node* other) const { return other != nullptr && Contains(m_linkedNodes, other); }

engine::Vector2 Node::Coordinate() const { return Utility::Vector2Round(m_coordinate); }

void Node::GetNodeList() {
  my_allNodes.clear();
  for (Node* node : GetWorld().FindComponents<Node>()) my_allNodes.emplace_back(node);
}

std::vector<engine::Ref<Node>> Node::FindNeighbors(const std::vector<engine::Ref<Node>>& nodes) const {
  std::vector<engine::Ref<Node>> neighbors;
  for (const engine::Vector2& direction : Board::directions) {
    Node* neighbor = FindNeighborAt(nodes, direction);
    if (neighbor != nullptr) AddOnce(neighbors, *neighbor);
  }
  return neighbors;
}

Node* Node::FindNeighborAt(const std::vector<engine::Ref<Node>>& nodes, engine::Vector2 dir) const {
  // For example, from (4, 2) the direction (0, -2) looks for the node at (4, 0).
  const engine::Vector2 wanted = Coordinate() + dir;
  for (const engine::Ref<Node>& node : nodes) {
    if (node && node->Coordinate() == wanted) return node.Get();
  }
  return nullptr;
}

Node* Node::FindNeighborAt(engine::Vector2 dir) const { return FindNeighborAt(m_neighborNodes, dir); }

void Node::InitNode() {
  // A node can be reached from several sides; this keeps it from growing and starting its linking
  // again.
  if (m_isInitialized) return;
  ShowGeometry();
  StartRoutine(InitNeighborsRoutine());
  m_isInitialized = true;
}

void Node::ShowGeometry() {
  if (!geometry) return;
  // With the default delay of 1 second and the growth time of 0.5, the model is full size 1.5
  // seconds after the reveal.
  engine::ScaleTo(*geometry, engine::Vector3::One() * kGrownScale, kGrowTime,
                  {.delay = delay, .ease = easeType});
}

void Node::OnCreate() {
  m_board = GetWorld().FindComponent<Board>();
  const engine::Vector3 position = GetTransform().Position();
  // The vector's y holds the world z. It must be set before FindNeighbors below, which reads it
  // through Coordinate.
  m_coordinate = {position.x, position.z};
  if (m_board) {
    // On a board the neighbours come from the board's index when the node is first enabled; a
    // snapshot of every node per node would grow with the square of the board.
    m_board->ForgetNodeIndex();
  } else {
    // A first guess only: the other nodes have not all recorded their coordinates yet.
    GetNodeList();
    m_neighborNodes = FindNeighbors(my_allNodes);
  }
  // Hidden by scale until ShowGeometry grows it.
  if (geometry) geometry->GetTransform().SetLocalScale(engine::Vector3::Zero());
}

void Node::OnFirstEnable() {
  // Waits until the nodes have been created, so the index is not built from a partial board.
  if (m_board) m_neighborNodes = FindBoardNeighbors();
}

std::vector<engine::Ref<Node>> Node::FindBoardNeighbors() const {
  std::vector<engine::Ref<Node>> neighbors;
  const engine::Vector2 here = Coordinate();
  for (const engine::Vector2& direction : Board::directions) {
    // The coordinate's y goes back into the world z, and the height is given as 0.
    Node* neighbor = m_board->FindNodeAt({here.x + direction.x, 0, here.y + direction.y});
    if (neighbor != nullptr) AddOnce(neighbors, *neighbor);
  }
  return neighbors;
}

engine::Routine Node::InitNeighborsRoutine() {
  // The wait makes the reveal spread in rings: the neighbours follow one frame after this node,
  // and theirs a frame after that.
  co_await engine::NextFrame();
  // Indexed: revealing a neighbour never changes this node's neighbour list, but links do grow.
  for (size_t i = 0; i < m_neighborNodes.size(); ++i) {
    Node* target = m_neighborNodes[i].Get();
    // LinkNode records the link on both nodes, so the second of a pair skips it here and only one
    // bar is drawn. A blocked neighbour is not revealed from here but may still be reached by
    // another way round.
    if (target == nullptr || Contains(m_linkedNodes, target) || FindObstacle(*target) != nullptr) continue;
    LinkNode(*target);
    target->InitNode();
  }
}

void Node::LinkNode(Node& targetNode) {
  // Without a prefab no link is recorded either, so this node opens no step toward the target.
  if (!linkPrefab) return;
  const engine::Vector3 start = GetTransform().Position();
  const engine::Vector3 end = targetNode.GetTransform().Position();
  engine::Object* bar =
      GetWorld().Instantiate(*linkPrefab.Get(), start, engine::Quaternion::Identity(), &GetObject());
  if (bar != nullptr) {
    if (Link* link = bar->GetComponent<Link>()) link->DrawLink(start, end);
  }
  // Recorded even if no bar could be made or drawn, and on both sides, so the step is legal in
  // either direction.
  AddOnce(m_linkedNodes, targetNode);
  AddOnce(targetNode.m_linkedNodes, *this);
}

Obstacle* Node::FindObstacle(const Node& targetNode) const {
  const engine::Vector3 origin = GetTransform().Position();
  const engine::Vector3 direction = targetNode.GetTransform().Position() - origin;
  constexpr float kReach = Board::spacing + 0.1f;  // just past the neighbour, never to the node beyond
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Raycast(GetWorld(), origin, direction, kReach, obstacleLayer);
  // A hit on an object without an Obstacle component counts as a free way.
  return hit && hit->object != nullptr ? hit->object->GetComponent<Obstacle>() : nullptr;
}

}  // namespace game
