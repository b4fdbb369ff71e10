// Board coordinates to the nodes standing there.
#include "game/board/NodeIndex.h"

#include "game/board/Node.h"

namespace game {

void NodeIndex::Build(const std::vector<engine::Ref<Node>>& nodes) {
  m_positions.clear();
  m_positions.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i]) m_positions.emplace(Key(nodes[i]->Coordinate()), i);
  }
  m_built = true;
}

void NodeIndex::Clear() {
  m_positions.clear();
  m_built = false;
}

std::optional<size_t> NodeIndex::Find(engine::Vector2 coordinate) const {
  const auto found = m_positions.find(Key(coordinate));
  if (found == m_positions.end()) return std::nullopt;
  return found->second;
}

uint64_t NodeIndex::Key(engine::Vector2 coordinate) {
  // Board coordinates are whole numbers; each half of the key holds one as a 32-bit integer.
  const auto x = static_cast<uint32_t>(static_cast<int32_t>(coordinate.x));
  const auto z = static_cast<uint32_t>(static_cast<int32_t>(coordinate.y));
  return (static_cast<uint64_t>(x) << 32) | z;
}

}  // namespace game
