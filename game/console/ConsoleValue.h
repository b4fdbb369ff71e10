// Values the developer console reads: a typed word as data, and data as an operation's argument.
#pragma once

#include <string>

#include "engine/core/Argument.h"
#include "engine/core/Value.h"

namespace game {

// JSON when the text reads as JSON (3, 0.5, true, [1, 2, 3], "text"), else the text itself.
engine::Value ParseConsoleValue(const std::string& text);
// A bool, number or text as the argument of an operation; anything else is no argument.
engine::Argument ArgumentOfValue(const engine::Value& value);

}  // namespace game
