// The constant or runtime argument that an event hands to a bound operation.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class Object;

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

const char* ArgumentKindName(ArgumentKind kind);

// Converts an argument to the kind an operation takes; numbers convert among themselves, a missing
// argument becomes the kind's zero value. Returns false when the kinds cannot meet.
bool ConvertArgument(const Argument& argument, ArgumentKind kind, Argument& converted);

}  // namespace engine
