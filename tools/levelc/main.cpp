// sidestep-levelc: compiles one level source into its scene file, for the build; the solver proves
// the level winnable and fills its hint path and move budgets from the shortest win.
//   sidestep-levelc SOURCE SCENE
// Exit status 0 when the scene was written; 1 with "file:line:column: message" on standard error.
#include <iostream>

#include "tools/levelc/LevelCompiler.h"
#include "tools/solver/SolvedAids.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sidestep-levelc SOURCE SCENE\n";
    return 2;
  }
  const solver::SolvedAids aids;
  const std::string error = levelc::LevelCompiler::CompileFile(argv[1], argv[2], &aids);
  if (error.empty()) return 0;
  std::cerr << error << "\n";
  return 1;
}
