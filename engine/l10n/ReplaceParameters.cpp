// Fills named parameters ("{casesCount}") into a translated text.
#include "engine/l10n/ReplaceParameters.h"

namespace engine {
namespace {

// Replaces every occurrence of `token`; the inserted value is not searched again for the token.
std::string ReplaceAll(const std::string& text, const std::string& token, std::string_view value) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(token); found != std::string::npos; found = text.find(token, start)) {
    result.append(text, start, found - start);
    result.append(value);
    start = found + token.size();
  }
  result.append(text, start, std::string::npos);
  return result;
}

}  // namespace

std::string ReplaceParameters(std::string_view text,
                              const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string result(text);
  for (const auto& [name, value] : parameters) result = ReplaceAll(result, "{" + name + "}", value);
  return result;
}

}  // namespace engine
