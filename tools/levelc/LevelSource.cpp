// The level's grid index: which node stands on a grid point and which links a crate blocks.
#include "tools/levelc/LevelSource.h"

#include <algorithm>
#include <cstdlib>

namespace levelc {

// Must run before any AddNode or AddObstacle: it discards both lists and resets each cell to no
// node and no blocked link.
void LevelSource::SetSize(int columnCount, int rowCount) {
  columns = columnCount;
  rows = rowCount;
  nodes.clear();
  obstacles.clear();
  m_cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), Cell{});
}

void LevelSource::AddNode(const GridNode& node) {
  Cell* cell = CellAt(node.at);
  if (cell == nullptr) return;  // the parser places nodes on the board only
  // Taken before the push_back, so the current size is the index the new node gets.
  cell->node = static_cast<int>(nodes.size());
  nodes.push_back(node);
}

void LevelSource::AddObstacle(const GridObstacle& obstacle) {
  // Kept on the cell nearer the origin, so both ways of naming the link find it.
  const bool alongRow = obstacle.first.row == obstacle.second.row;
  // For (3,2) and (2,2) in either order this gives (2,2), whose blockedRight is then set.
  const GridPoint nearer =
      alongRow ? GridPoint{std::min(obstacle.first.column, obstacle.second.column), obstacle.first.row}
               : GridPoint{obstacle.first.column, std::min(obstacle.first.row, obstacle.second.row)};
  Cell* cell = CellAt(nearer);
  if (cell == nullptr) return;
  (alongRow ? cell->blockedRight : cell->blockedUp) = true;
  obstacles.push_back(obstacle);
}

// The pointer goes into `nodes`, so a later AddNode may reallocate the vector and leave it
// dangling.
const GridNode* LevelSource::NodeAt(GridPoint point) const {
  const int index = NodeIndexAt(point);
  return index < 0 ? nullptr : &nodes[static_cast<size_t>(index)];
}

int LevelSource::NodeIndexAt(GridPoint point) const {
  const Cell* cell = CellAt(point);
  return cell == nullptr ? -1 : cell->node;
}

// Picks the cell nearer the origin just as AddObstacle does, so the argument order doesn't matter.
bool LevelSource::IsBlocked(GridPoint first, GridPoint second) const {
  if (first.row == second.row && std::abs(first.column - second.column) == 1) {
    const Cell* cell = CellAt({std::min(first.column, second.column), first.row});
    return cell != nullptr && cell->blockedRight;
  }
  if (first.column == second.column && std::abs(first.row - second.row) == 1) {
    const Cell* cell = CellAt({first.column, std::min(first.row, second.row)});
    return cell != nullptr && cell->blockedUp;
  }
  // The same point twice, a diagonal or a longer step is no single link, so it never counts as
  // blocked.
  return false;
}

const LevelSource::Cell* LevelSource::CellAt(GridPoint point) const {
  return IsOnBoard(point) ? &m_cells[CellIndex(point)] : nullptr;
}

LevelSource::Cell* LevelSource::CellAt(GridPoint point) {
  return IsOnBoard(point) ? &m_cells[CellIndex(point)] : nullptr;
}

// Row-major: with 5 columns, column 3 of row 2 is cell 13. Doesn't check the range; CellAt does
// that first.
size_t LevelSource::CellIndex(GridPoint point) const {
  return static_cast<size_t>(point.row) * static_cast<size_t>(columns) + static_cast<size_t>(point.column);
}

}  // namespace levelc
