// The constant or runtime argument that an event hands to a bound operation.
#include "engine/core/Argument.h"

#include <cmath>

namespace engine {

// Turns the argument of a raised event into the kind the bound operation takes, and names the
// kinds for warning texts. ConvertArgument first settles the cases that need no source value by
// filling in the zero from ZeroOf, then accepts a matching alternative or a number of the other
// numeric type. The result goes out through a parameter, which is left untouched when the
// conversion fails.
const char* ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None: return "none";
    case ArgumentKind::Bool: return "bool";
    case ArgumentKind::Int: return "int";
    case ArgumentKind::Float: return "float";
    case ArgumentKind::String: return "string";
    case ArgumentKind::Object: return "object";
  }
  return "none";
}

namespace {

Argument ZeroOf(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None: return std::monostate{};
    case ArgumentKind::Bool: return false;
    case ArgumentKind::Int: return 0;
    case ArgumentKind::Float: return 0.0f;
    case ArgumentKind::String: return std::string();
    case ArgumentKind::Object: return Ref<Object>();
  }
  return std::monostate{};
}

}  // namespace

bool ConvertArgument(const Argument& argument, ArgumentKind kind, Argument& converted) {
  // An operation that takes nothing accepts whatever it is given, so the argument is dropped here
  // instead of being refused.
  if (kind == ArgumentKind::None || std::holds_alternative<std::monostate>(argument)) {
    converted = ZeroOf(kind);
    return true;
  }
  switch (kind) {
    case ArgumentKind::Bool:
      if (const bool* b = std::get_if<bool>(&argument)) { converted = *b; return true; }
      return false;
    case ArgumentKind::Int:
      if (const int* i = std::get_if<int>(&argument)) { converted = *i; return true; }
      if (const float* f = std::get_if<float>(&argument)) {
        // Rounds to the nearest whole number with halves away from zero, where a bare cast would
        // cut off: 2.5 becomes 3 and -2.5 becomes -3.
        converted = static_cast<int>(std::lround(*f));
        return true;
      }
      return false;
    case ArgumentKind::Float:
      if (const float* f = std::get_if<float>(&argument)) { converted = *f; return true; }
      if (const int* i = std::get_if<int>(&argument)) {
        converted = static_cast<float>(*i);
        return true;
      }
      return false;
    case ArgumentKind::String:
      if (const std::string* s = std::get_if<std::string>(&argument)) { converted = *s; return true; }
      return false;
    case ArgumentKind::Object:
      if (const Ref<Object>* o = std::get_if<Ref<Object>>(&argument)) { converted = *o; return true; }
      return false;
    case ArgumentKind::None: break;
  }
  return false;
}

}  // namespace engine
