// Solves the level once and writes what its shortest win says into the parsed source.
#include "tools/solver/SolvedAids.h"

#include "tools/solver/LevelSolver.h"

namespace solver {

std::optional<levelc::LevelError> SolvedAids::Fill(levelc::LevelSource& level) const {
  SolveOptions options;
  options.cases = LevelSolver::CasesAskedFor(level);
  const SolveResult shortest = LevelSolver::Solve(level, options);
  if (!shortest.won) return levelc::LevelError{{1, 1}, "the level cannot be won: " + shortest.reason};
  // A hint written in the source is the author's choice and stays.
  if (level.hint.empty()) level.hint = shortest.path;
  for (levelc::TaskEntry& task : level.tasks) {
    if (task.margin) task.goal = static_cast<int>(shortest.moves.size()) + *task.margin;
  }
  return std::nullopt;
}

}  // namespace solver
