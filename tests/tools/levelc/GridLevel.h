// Level sources of any size, for the compiler's tests and benchmarks: a full grid of nodes, every
// neighbour linked but for a crate on every seventh link along a row, a standing guard on every
// 97th node, the agent in the near left corner and the goal in the far right one.
#pragma once

#include <string>

namespace levelctest {

// The source of a board `columns` nodes wide and `rows` deep (both at least 2).
inline std::string GridLevelSource(int columns, int rows) {
  std::string source = "board\n";
  for (int planRow = 0; planRow < rows; ++planRow) {
    const int row = rows - 1 - planRow;  // the plan's first line is the far row
    source += "  ";
    for (int column = 0; column < columns; ++column) {
      const bool agent = column == 0 && row == 0;
      const bool goal = column == columns - 1 && row == rows - 1;
      source += agent ? 'a' : goal ? 'g' : 'o';
      if (column + 1 < columns) source += (row * columns + column) % 7 == 3 ? '#' : '-';
    }
    source += "\n";
    if (row == 0) break;
    source += "  ";
    for (int column = 0; column < columns; ++column) source += column + 1 < columns ? "| " : "|";
    source += "\n";
  }
  source += "end\nagent a up\ngoal g\n";
  for (int node = 50; node < columns * rows - 1; node += 97) {
    source +=
        "enemy " + std::to_string(node % columns) + "," + std::to_string(node / columns) + " Stationary up\n";
  }
  return source;
}

}  // namespace levelctest
