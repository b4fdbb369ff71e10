// Board coordinates to the nodes standing there, so finding the node under a piece costs the same
// on a board of fifty nodes as on one of thousands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class Node;

class NodeIndex {
 public:
  // Indexes the nodes in list order: where two share a coordinate, the first is the one found,
  // as a scan of the list would find it.
  void Build(const std::vector<engine::Ref<Node>>& nodes);
  // Forgets the index: the next lookup builds it again.
  void Clear();
  bool IsBuilt() const { return m_built; }
  // The list position of the first node at the board coordinate, or none.
  std::optional<size_t> Find(engine::Vector2 coordinate) const;

 private:
  static uint64_t Key(engine::Vector2 coordinate);

  std::unordered_map<uint64_t, size_t> m_positions;
  bool m_built = false;
};

}  // namespace game
