// The report's wording.
#include "tools/solver/SolveReport.h"

#include <cstdio>

namespace solver {
namespace {

std::string Joined(const std::vector<std::string>& words, const char* none) {
  if (words.empty()) return none;
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

std::string WinText(const SolveResult& result) {
  if (result.won) {
    const size_t length = result.moves.size();
    return "won in " + std::to_string(length) + (length == 1 ? " move: " : " moves: ") +
           Joined(result.moveNames, "") + "\n";
  }
  return "no win: " + result.reason + "\n";
}

}  // namespace

std::string SolveReport::Text(const SolveResult& result) {
  std::string text = result.key + ": " + WinText(result);
  char branching[32];
  std::snprintf(branching, sizeof(branching), "%.2f", result.branching);
  text += "  enemies " + std::to_string(result.enemies) +
          "; losing first moves: " + Joined(result.losingFirstMoves, "none") + "; states searched " +
          std::to_string(result.states) + "; branching " + branching;
  if (result.won) text += "; losing moves beside the win " + std::to_string(result.losingMovesNearPath);
  text += "\n";
  for (const std::string& note : result.notes) text += "  note: " + note + "\n";
  return text;
}

std::string SolveReport::CasesLine(const SolveResult& result, int cases) {
  return "  taking the " + std::to_string(cases) + (cases == 1 ? " briefcase" : " briefcases") +
         " a task asks for: " + WinText(result);
}

std::string SolveReport::DifficultyLine(const SolveResult& result) {
  return "  difficulty " + std::to_string(LevelSolver::Difficulty(result)) + " (" +
         std::to_string(result.moves.size()) + " moves, " + std::to_string(result.losingMovesNearPath) +
         " losing steps beside them)\n";
}

}  // namespace solver
