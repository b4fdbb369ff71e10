// The menu compiler: reads a menu layout source (windows, each a list of rows from the top) and
// writes the scene file of the menu, with every window's scroll view, scrollbars, buttons and
// bindings, and the menu's own components wired to them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace menuc {

class MenuCompiler {
 public:
  // The scene of a source, or an error message in `error` (and an empty result). An optional
  // template row is kept only when its file is in templatesFolder.
  static nlohmann::ordered_json Compile(const nlohmann::json& source, const std::string& templatesFolder,
                                        std::string& error);
  // Reads the source file and writes the scene file; "" when written, else "file: message".
  static std::string CompileFile(const std::string& sourcePath, const std::string& templatesFolder,
                                 const std::string& scenePath);
};

}  // namespace menuc
