// Where the game's data lives: the host sets the data folder once; scene and template files sit in
// fixed folders inside it. Also the plain file reads and writes the scene layer needs.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataPaths {
 public:
  // The folder that holds scenes/, templates/ and the rest (DataPath's folder); "data" until the
  // host sets it.
  static void SetDataFolder(std::string folder);
  static const std::string& DataFolder();
  // <data>/scenes: the shipped scenes the scene manager lists by default.
  static std::string ScenesFolder();
  // <data>/templates: one shared template tree per file.
  static std::string TemplatesFolder();
  // <data>/templates/<name>.json
  static std::string TemplateFile(std::string_view name);

  // A name from data that may be joined to a folder: not empty, no "/" or "\", no "..". Paths of
  // assets inside the data folder go through DataPath::Resolve instead.
  static bool IsPlainName(std::string_view name);

  // Reads a whole file; false when it cannot be opened or read.
  static bool ReadText(const std::string& path, std::string& text);
  // Writes a whole file, replacing it; false when it cannot be written.
  static bool WriteText(const std::string& path, std::string_view text);
};

}  // namespace engine
