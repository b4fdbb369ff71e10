// sidestep-solve LEVEL...: solves each level source and prints its shortest win or why it has none.
// Exits 0 when every level is won, 1 when one is not, 2 when a source cannot be read; a task's
// briefcases get a line of their own.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolveReport.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: sidestep-solve LEVEL.level...\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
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
    // The level is won by reaching the goal; a briefcase task asks for a win of its own.
    const solver::SolveResult result = solver::LevelSolver::Solve(level);
    std::cout << solver::SolveReport::Text(result);
    if (!result.won && status == 0) status = 1;
    if (const int cases = solver::LevelSolver::CasesAskedFor(level); cases >= 0) {
      solver::SolveOptions options;
      options.cases = cases;
      std::cout << solver::SolveReport::CasesLine(solver::LevelSolver::Solve(level, options), cases);
    }
  }
  return status;
}
