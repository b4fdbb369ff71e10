// The fixed-decimal text form shared by vectors and quaternions in log lines.
#include "engine/math/VectorText.h"

#include <cstdio>

namespace engine {

namespace {

std::string FormatFixed(float value, int decimals) {
  char buffer[64] = {};
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
  std::string text(buffer);
  // A tiny negative such as -0.001 rounds to all zeros but keeps its sign.
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

std::string FormatComponents(std::initializer_list<float> components, int decimals) {
  std::string text = "(";
  bool first = true;
  for (const float component : components) {
    if (!first) text += ", ";
    text += FormatFixed(component, decimals);
    first = false;
  }
  text += ")";
  return text;
}

}  // namespace engine
