// A board area's box volume: its lower corners, their extremes and the scan of the node grid inside.
#include "game/aids/Areas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/board/Board.h"
#include "game/board/Node.h"

namespace game {

void Areas::OnFirstEnable() {
  m_board = GetWorld().FindComponent<Board>();
  coords.clear();
  FindCorners();
  if (coords.empty()) {
    engine::Log::Warning("Areas: ", GetObject().Name(), " has no box volume; the area gets no nodes from it");
    return;
  }
  FindMinMaxValues();
  ScanNodes();
}

void Areas::FindCorners() {
  const auto* box = GetObject().GetComponent<engine::BoxCollider>();
  if (box == nullptr) return;
  const engine::Vector3 c = box->center;
  const engine::Vector3 s = box->size;
  const engine::Vector3 corners[] = {c + engine::Vector3{s.x, -s.y, s.z} / 2, c + engine::Vector3{-s.x, -s.y, s.z} / 2,
                                     c + engine::Vector3{-s.x, -s.y, -s.z} / 2, c + engine::Vector3{s.x, -s.y, -s.z} / 2};
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 world = GetTransform().TransformPoint(corner);
    // Exact equality: only the corners of a box flat in one direction coincide.
    const bool known = std::any_of(coords.begin(), coords.end(), [&world](const engine::Vector3& seen) {
      return seen.x == world.x && seen.y == world.y && seen.z == world.z;
    });
    if (!known) coords.push_back(world);
  }
}

void Areas::FindMinMaxValues() {
  if (coords.empty()) return;
  tempX1Max = tempX1Min = coords.front().x;
  tempY1Max = tempY1Min = coords.front().z;
  for (const engine::Vector3& corner : coords) {
    tempX1Max = std::max(tempX1Max, corner.x);
    tempX1Min = std::min(tempX1Min, corner.x);
    tempY1Max = std::max(tempY1Max, corner.z);
    tempY1Min = std::min(tempY1Min, corner.z);
  }
  engine::Log::Info("Maximum X: ", tempX1Max, "| Minimum X:", tempX1Min);
  engine::Log::Info("Maximum Y: ", tempY1Max, "| Minimum Y:", tempY1Min);
}

void Areas::ScanNodes() {
  // The scan walks the node grid down from the truncated largest corner, two units at a time, so a
  // volume finds the nodes only when its corners lie on the grid.
  const int i0 = static_cast<int>(tempX1Max);
  const int i1 = static_cast<int>(tempX1Min);
  const int j0 = static_cast<int>(tempY1Max);
  const int j1 = static_cast<int>(tempY1Min);
  if (i0 < i1 || !m_board) return;
  for (int i = i0; i >= i1; i -= Board::spacing) {
    engine::Log::Info("Values + ", i);
    for (int j = j0; j >= j1; j -= Board::spacing) {
      const engine::Vector2 point{static_cast<float>(i), static_cast<float>(j)};
      if (std::find(nodes.begin(), nodes.end(), point) != nodes.end()) continue;
      nodes.push_back(point);
      if (Node* node = m_board->FindNodeAt({point.x, 0, point.y})) allNodes.emplace_back(node);
    }
  }
}

}  // namespace game
