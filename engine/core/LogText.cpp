// The text forms that log lines use.
#include "engine/core/LogText.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/MathUtil.h"

namespace engine {

// Gives each supported value its log text, sending numbers and vectors to the math helpers and
// writing missing or destroyed scene things as "null".
std::string LogText(std::string_view text) { return std::string(text); }
// Building a std::string from a null pointer is undefined, so null is caught first.
std::string LogText(const char* text) { return text ? std::string(text) : std::string("null"); }
std::string LogText(const std::string& text) { return text; }
std::string LogText(char c) { return std::string(1, c); }
std::string LogText(bool value) { return value ? "True" : "False"; }
std::string LogText(float value) { return FormatNumber(value); }
std::string LogText(double value) { return FormatNumber(value); }
std::string LogText(long long value) { return std::to_string(value); }
std::string LogText(unsigned long long value) { return std::to_string(value); }
std::string LogText(const Vector2& value) { return ToString(value); }
std::string LogText(const Vector3& value) { return ToString(value); }

std::string LogText(const Object* object) {
  // A destroyed object can still be in memory, so the flag is checked as well as the pointer. A
  // live one named Crate prints as "Crate (Object)".
  if (object == nullptr || object->IsDestroyed()) return "null";
  return object->Name() + " (Object)";
}
// The cast selects the const overload; without it this function would call itself forever.
std::string LogText(Object* object) { return LogText(static_cast<const Object*>(object)); }

std::string LogText(const Component* component) {
  if (component == nullptr || component->IsDestroyed()) return "null";
  return component->Name() + " (" + component->GetTypeInfo().Name() + ")";
}

}  // namespace engine
