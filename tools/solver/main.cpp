// sidestep-solve [--scripts | --table] LEVEL...: solves each level source and prints its shortest
// win or why it has none, and the level's difficulty. Exits 0 when every level is won, 1 when one
// is not, 2 when a source cannot be read; a task's briefcases get a line of their own. With
// --scripts, a level without a winning or a losing script beside its source gets one made from the
// solution; with --table, the report is the difficulty table, one row per level.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolutionScript.h"
#include "tools/solver/SolveReport.h"

namespace {

// Writes `<key>.<kind>.json` beside the source unless one is there: a written script is kept.
void WriteScript(const std::string& source, const std::string& kind, const engine::Value& script) {
  const std::filesystem::path path = std::filesystem::path(source).replace_extension("." + kind + ".json");
  if (std::filesystem::exists(path)) return;
  std::ofstream(path) << script.dump(2) << "\n";
  std::cout << "  wrote " << path.string() << "\n";
}

void WriteScripts(const std::string& source, const levelc::LevelSource& level, const solver::SolveResult& win) {
  const auto built = solver::SolverLevel::From(level);
  if (!std::holds_alternative<solver::SolverLevel>(built)) return;
  const solver::SolverLevel& model = std::get<solver::SolverLevel>(built);
  WriteScript(source, "win", solver::SolutionScript::Of(level.key, win.moves, &model));
  const auto loss = solver::SolutionScript::Loss(model, win.moves);
  if (!loss) {
    std::cout << "  nothing in the level loses: write " << level.key << ".lose.json by hand\n";
    return;
  }
  WriteScript(source, "lose", solver::SolutionScript::Of(level.key, *loss, &model));
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const std::string option = argc > 1 ? argv[1] : "";
  const bool scripts = option == "--scripts";
  const bool table = option == "--table";
  if (scripts || table) ++first;
  if (argc <= first) {
    std::cerr << "usage: sidestep-solve [--scripts | --table] LEVEL.level...\n";
    return 2;
  }
  // The table's rows follow its header; the per-level report goes nowhere then.
  std::ostringstream unused;
  std::ostream& report = table ? unused : std::cout;
  if (table) std::cout << solver::SolveReport::TableHeader();
  int status = 0;
  for (int i = first; i < argc; ++i) {
    const std::string path = argv[i];
    std::ifstream in(path);
    if (!in) {
      std::cerr << "sidestep-solve: cannot read " << path << "\n";
      status = 2;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = levelc::LevelParser::Parse(text.str(), levelc::LevelCompiler::KeyOf(path));
    if (const auto* error = std::get_if<levelc::LevelError>(&parsed)) {
      std::cerr << path << ":" << error->position.line << ":" << error->position.column << ": "
                << error->message << "\n";
      status = 2;
      continue;
    }
    const levelc::LevelSource& level = std::get<levelc::LevelSource>(parsed);
    // The level is won by reaching the goal; a briefcase task asks for a win of its own, and that
    // one is the level's proof: its hint, its budget and its difficulty.
    const solver::SolveResult result = solver::LevelSolver::Solve(level);
    report << solver::SolveReport::Text(result);
    if (!result.won && status == 0) status = 1;
    solver::SolveResult proof = result;
    if (const int cases = solver::LevelSolver::CasesAskedFor(level); cases >= 0) {
      solver::SolveOptions options;
      options.cases = cases;
      proof = solver::LevelSolver::Solve(level, options);
      report << solver::SolveReport::CasesLine(proof, cases);
      if (!proof.won && status == 0) status = 1;
    }
    if (!proof.won) continue;
    report << solver::SolveReport::DifficultyLine(proof);
    if (table) std::cout << solver::SolveReport::TableRow(level, proof);
    if (scripts) WriteScripts(path, level, proof);
  }
  return status;
}
