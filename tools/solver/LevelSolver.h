// The search for a level's shortest win over the game's turn rules, and what it learns on the way:
// the losing first moves, the difficulty measures, and why a level that cannot be won cannot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/solver/TurnModel.h"

namespace solver {

struct SolveOptions {
  int cases = -1;              // the briefcases a win must hold exactly; -1 for any number
  size_t maxStates = 4000000;  // a bound on the search; a level beyond it is reported as such
  Rules rules;
};

struct SolveResult {
  std::string key;
  bool won = false;
  std::vector<Move> moves;              // the shortest win
  std::vector<std::string> moveNames;   // "Up", "Wait", "Right (lock 1 opened)", ...
  std::vector<levelc::GridPoint> path;  // the agent's node after each move of the win
  int enemies = 0;
  std::vector<std::string> losingFirstMoves;  // the first moves that lose at once
  std::string reason;                         // why no win exists, when none does; else empty
  std::vector<std::string> notes;             // remarks on the win (a lock order that matters)
  // Difficulty measures: states explored, the mean number of moves that do not lose from each
  // state of the shortest win (from each state searched when there is none), and the moves from
  // the states of the win that would lose at once.
  size_t states = 0;
  double branching = 0;
  int losingMovesNearPath = 0;
};

class LevelSolver {
 public:
  // Solves a parsed level; a level the model cannot hold gets a result with that reason.
  static SolveResult Solve(const levelc::LevelSource& source, const SolveOptions& options = {});
  // Winning the second lock's minigame shuts the first lock's panel for good: the moves of a play
  // that gets there with the first lock's door still shut and no win left, or none when every
  // order of opening the locks still leaves a win.
  static std::optional<std::vector<Move>> LockOrderTrap(const levelc::LevelSource& source,
                                                        const SolveOptions& options = {});
  // The cases the level's tasks ask for (the larger goal), or -1 when no task asks for any.
  static int CasesAskedFor(const levelc::LevelSource& source);
  // How hard a won level is: the shortest win's length and the steps beside it that lose at once.
  // A long way with traps on every side rates higher than a long, safe walk.
  static int Difficulty(const SolveResult& result);
  // The text of one move of a solution.
  static std::string MoveName(const Move& move);
};

}  // namespace solver
