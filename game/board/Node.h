// One board position: its board coordinate, its grid neighbours and the links that make the legal
// one-step moves, and the reveal that grows its model and links it outward.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class Obstacle;

class Node : public engine::Component {
 public:
  // The board coordinate: the node's world (x, z) as recorded at creation, rounded to whole units.
  engine::Vector2 Coordinate() const;
  // The nodes one direction away, in the order of Board::directions (the list itself).
  const std::vector<engine::Ref<Node>>& NeighborNodes() const { return m_neighborNodes; }
  // The neighbours joined by a link: the only one-step moves from this node (the list itself).
  const std::vector<engine::Ref<Node>>& LinkedNodes() const { return m_linkedNodes; }
  // Whether one step leads from this node to `other`: a link joins them. No node is linked to none.
  bool IsLinkedTo(const Node* other) const;
  bool IsInitialized() const { return m_isInitialized; }

  // The scale a revealed node's geometry grows to from nothing.
  static constexpr float kGrownScale = 10.0f;

  // Fills my_allNodes with every node of the scene (done only on a scene without a board).
  void GetNodeList();
  // The nodes of `nodes` one direction away, in the order of Board::directions, without repeats.
  std::vector<engine::Ref<Node>> FindNeighbors(const std::vector<engine::Ref<Node>>& nodes) const;
  // The first node of `nodes` whose coordinate is this node's plus `dir`, or none.
  Node* FindNeighborAt(const std::vector<engine::Ref<Node>>& nodes, engine::Vector2 dir) const;
  // The same over this node's neighbours.
  Node* FindNeighborAt(engine::Vector2 dir) const;
  // The board's nodes one direction away, in the order of Board::directions, without repeats:
  // FindNeighbors over the board's list, found through its coordinate index.
  std::vector<engine::Ref<Node>> FindBoardNeighbors() const;
  // Reveals the node and carries the reveal on to its unobstructed neighbours; once per node.
  void InitNode();
  // Starts the growth of the node's model.
  void ShowGeometry();

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;

 private:
  friend struct BoardTypeFields;

  static constexpr float kGrowTime = 0.5f;

  // Links this node to each unobstructed neighbour one frame after the reveal, and reveals them.
  engine::Routine InitNeighborsRoutine();
  // Makes one link bar toward the target and records the link on both nodes.
  void LinkNode(Node& targetNode);
  // The obstacle standing between this node and the target, or none.
  Obstacle* FindObstacle(const Node& targetNode) const;

  // Fields, in declared order.
 private:
  engine::Vector2 m_coordinate;  // world (x, z) at creation, unrounded
  std::vector<engine::Ref<Node>> m_neighborNodes;
  std::vector<engine::Ref<Node>> m_linkedNodes;
  engine::Ref<Board> m_board;

 public:
  engine::Ref<engine::Object> geometry;
  engine::TemplateRef linkPrefab;
  float scaleTime = 0.3f;  // kept for the level data; the model always grows over kGrowTime
  engine::EaseType easeType = engine::EaseType::InExpo;
  float delay = 1.0f;  // seconds between the reveal and the start of the model's growth

 private:
  bool m_isInitialized = false;

 public:
  engine::LayerMask obstacleLayer;
  bool isLevelGoal = false;
  std::vector<engine::Ref<Node>> my_allNodes;
};

}  // namespace game
