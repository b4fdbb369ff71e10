// The template files one load reads: each file is read and parsed once per load, so a scene with
// forty instances of one piece reads that piece's file once, and an edited file shows at the next load.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class TemplateLibrary {
 public:
  // Reads from the folder given, or from DataPaths::TemplatesFolder() when it is empty.
  explicit TemplateLibrary(std::string folder = {});

  // The parsed document of the template file; none with the reason when it is missing or bad.
  const Value* Find(std::string_view name, std::string& error);
  // Where the template's file is (or would be).
  std::string PathOf(std::string_view name) const;

 private:
  struct Entry {
    Value document;
    std::string error;  // empty when the document is good
  };

  std::string m_folder;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> m_entries;  // kept whole for the load
};

}  // namespace engine
