// sidestep-menuc: compiles one menu layout source into its scene file, for the build.
//   sidestep-menuc SOURCE TEMPLATES SCENE
// Exit status 0 when the scene was written; 1 with "file: message" on standard error.
#include <iostream>

#include "tools/menuc/MenuCompiler.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: sidestep-menuc SOURCE TEMPLATES SCENE\n";
    return 2;
  }
  const std::string error = menuc::MenuCompiler::CompileFile(argv[1], argv[2], argv[3]);
  if (error.empty()) return 0;
  std::cerr << error << "\n";
  return 1;
}
