// The solver's findings on a level as the text `sidestep-solve` prints.
#pragma once

#include <string>

#include "tools/levelc/LevelSource.h"
#include "tools/solver/LevelSolver.h"

namespace solver {

class SolveReport {
 public:
  // Two lines: the win and its moves (or why there is none), then the level's measures.
  static std::string Text(const SolveResult& result);
  // One line on the win that takes exactly the briefcases a task asks for.
  static std::string CasesLine(const SolveResult& result, int cases);
  // One line on how hard the win is: its length and the losing steps beside it, added up.
  static std::string DifficultyLine(const SolveResult& result);
  // The difficulty table of the level folder's README: its header, and one row per level with the
  // mechanics it uses, the shortest win's length, the enemies, the losing first moves and the
  // measures.
  static std::string TableHeader();
  static std::string TableRow(const levelc::LevelSource& level, const SolveResult& proof);
  // The level's mechanics in the order the chapters teach them: "walker, key doors, lock".
  static std::string Mechanics(const levelc::LevelSource& level);
};

}  // namespace solver
