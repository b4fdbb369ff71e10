// Reading the members of animation data (controllers and clips) from JSON values, with an error
// text that names the member; the callers prefix the place ("layers[0].states[2]").
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine::detail {

// The member of an object value, or none when absent.
const Value* FindMember(const Value& object, const char* key);
// Each reader leaves out untouched and succeeds when the member is absent and not required.
bool ReadNumberMember(const Value& object, const char* key, bool required, float& out, std::string& error);
bool ReadIntegerMember(const Value& object, const char* key, bool required, int& out, std::string& error);
bool ReadBoolMember(const Value& object, const char* key, bool required, bool& out, std::string& error);
bool ReadTextMember(const Value& object, const char* key, bool required, std::string& out, std::string& error);
// An array member; an absent optional one reads as none (nullptr) and succeeds.
bool ReadArrayMember(const Value& object, const char* key, bool required, const Value*& out, std::string& error);
// "where[index]" for error texts.
std::string IndexedPlace(const std::string& where, size_t index);

}  // namespace engine::detail
