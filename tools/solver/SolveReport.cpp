// The report's wording.
#include "tools/solver/SolveReport.h"

#include <algorithm>
#include <cstdio>

namespace solver {
namespace {

// Puts the separator before each word, and only once some text stands, so nothing trails the last
// one: "Up" and "Wait" give "Up, Wait". An empty list gives `none`, which must not be null because
// it becomes a std::string.
std::string Joined(const std::vector<std::string>& words, const char* none) {
  if (words.empty()) return none;
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

// The text brings its own line end in both cases. Text starts its second line straight after it,
// and CasesLine ends with it, so neither adds another.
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
  // Two decimals, so 2.5 prints as "2.50"; std::to_string would give six. The size passed to
  // snprintf cuts an overlong number short instead of overrunning the buffer.
  char branching[32];
  std::snprintf(branching, sizeof(branching), "%.2f", result.branching);
  text += "  enemies " + std::to_string(result.enemies) +
          "; losing first moves: " + Joined(result.losingFirstMoves, "none") + "; states searched " +
          std::to_string(result.states) + "; branching " + branching;
  // This measure belongs to the states along a win, so the line leaves it out when there is none.
  if (result.won) text += "; losing moves beside the win " + std::to_string(result.losingMovesNearPath);
  text += "\n";
  for (const std::string& note : result.notes) text += "  note: " + note + "\n";
  return text;
}

// The count is only printed, never compared with the result, so the caller must pass the number of
// cases the result was solved for.
std::string SolveReport::CasesLine(const SolveResult& result, int cases) {
  return "  taking the " + std::to_string(cases) + (cases == 1 ? " briefcase" : " briefcases") +
         " a task asks for: " + WinText(result);
}

std::string SolveReport::DifficultyLine(const SolveResult& result) {
  return "  difficulty " + std::to_string(LevelSolver::Difficulty(result)) + " (" +
         std::to_string(result.moves.size()) + " moves, " + std::to_string(result.losingMovesNearPath) +
         " losing steps beside them)\n";
}

// TableRow writes its cells in this same order. A column added or moved here needs the same change
// there and in the row of dashes, which has one group per column.
std::string SolveReport::TableHeader() {
  return "| level | mechanics | shortest | enemies | losing first moves | branching | losing beside | difficulty |\n"
         "|---|---|---|---|---|---|---|---|\n";
}

// The name and mechanics come from the source and the numbers from the proof, so both arguments
// must belong to the same level.
std::string SolveReport::TableRow(const levelc::LevelSource& level, const SolveResult& proof) {
  char branching[32];
  std::snprintf(branching, sizeof(branching), "%.2f", proof.branching);
  return "| " + level.key + " | " + Mechanics(level) + " | " + std::to_string(proof.moves.size()) + " | " +
         std::to_string(proof.enemies) + " | " + Joined(proof.losingFirstMoves, "none") + " | " + branching + " | " +
         std::to_string(proof.losingMovesNearPath) + " | " + std::to_string(LevelSolver::Difficulty(proof)) + " |\n";
}

// The order of the `note` calls is the order of the words in the text, and each call adds at most
// one word however many pieces match. A level with two locks and a Spinner enemy gives "two locks,
// spinner".
std::string SolveReport::Mechanics(const levelc::LevelSource& level) {
  const auto has = [&level](const char* movement) {
    for (const levelc::EnemyEntry& enemy : level.enemies) {
      if (enemy.movementType == movement) return true;
    }
    return false;
  };
  std::vector<std::string> used;
  const auto note = [&used](bool present, const char* name) {
    if (present) used.push_back(name);
  };
  note(has("Stationary"), "guard");
  // All three patrol movements share one word, so they are joined in one call; separate calls
  // would repeat "walker".
  note(has("Patrol") || has("LeftPatrol") || has("RightPatrol"), "walker");
  note(!level.briefcases.empty(), "briefcases");
  // The keys decide this, not the doors: a level whose doors have no key does not list the
  // mechanic.
  note(!level.keys.empty(), "key doors");
  note(!level.locks.empty(), level.locks.size() > 1 ? "two locks" : "lock");
  note(has("Spinner") || has("NewSpinner") || has("NewSpinner360"), "spinner");
  note(has("Interceptor"), "interceptor");
  note(!level.snipers.empty(), "marksman");
  note(!level.rifles.empty(), "rifle");
  note(!level.cameras.empty(), "camera");
  note(!level.timers.empty(), "timer");
  note(level.terminal.has_value(), "terminal");
  // One inverting area is enough to mark them all in the text.
  const bool inverts = std::any_of(level.areas.begin(), level.areas.end(),
                                   [](const levelc::AreaEntry& area) { return area.invert; });
  note(!level.areas.empty(), inverts ? "areas (inverted)" : "areas");
  note(level.dialogue.has_value(), "dialogue");
  return Joined(used, "none");
}

}  // namespace solver
