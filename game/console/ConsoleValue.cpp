// The console's values.
#include "game/console/ConsoleValue.h"

namespace game {

// Typed text becomes a JSON value, or plain text when the non-throwing parse is discarded, and a
// value becomes a bool, int, float or text argument.
engine::Value ParseConsoleValue(const std::string& text) {
  engine::Value value = engine::Value::parse(text, nullptr, false);
  if (value.is_discarded()) return engine::Value(text);
  return value;
}

engine::Argument ArgumentOfValue(const engine::Value& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Tested before is_number, which is also true for 3.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  return std::monostate{};
}

}  // namespace game
