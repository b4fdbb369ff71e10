// The JSON text of scene and template files: parsing with the place of a syntax error, the layout
// the scene writer uses, and the number forms that read back exactly.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "engine/math/Quaternion.h"

namespace engine {

// A document whose keys keep the order they were added in, as the scene writer lays them out.
using OrderedValue = nlohmann::ordered_json;

// Parses text; on a fault returns false with the place and reason ("line 3, column 7: ...").
bool ParseJson(std::string_view text, Value& out, std::string& error);

// Two-space indents; a list or object that fits on one line of 100 columns stays on one line.
std::string FormatJson(const OrderedValue& value);

// Rewrites every number that holds a float as the shortest decimal that reads back as the same
// float (0.1f is written 0.1, not 0.10000000149011612). Only for values made from floats.
void ShortenFloats(Value& value);

// The quaternion to write so that reading it (which normalises) gives back exactly `rotation`;
// when no such neighbour exists, one that normalising leaves unchanged, so saves stay stable.
Quaternion RotationToWrite(const Quaternion& rotation);

}  // namespace engine
