// Fills named parameters ("{casesCount}") into a translated text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// For each (name, value) in list order, replaces every "{name}" in the text by value. Names not
// in the list and braces that open no known name stay as written.
std::string ReplaceParameters(std::string_view text,
                              const std::vector<std::pair<std::string, std::string>>& parameters);

}  // namespace engine
