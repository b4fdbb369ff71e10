// Reading the members of animation data (controllers and clips) from JSON values, with an error
// text that names the member; the callers prefix the place ("layers[0].states[2]").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine::detail {

// The member of an object value, or none when absent.
const Value* FindMember(const Value& object, const char* key);
// Refuses a member whose key is not among the allowed ones, naming the first such key: a mistyped
// key would otherwise pass and leave its value at the default.
bool CheckKeys(const Value& object, std::initializer_list<std::string_view> allowed, std::string& error);
// Each reader leaves out untouched and succeeds when the member is absent and not required.
// A number must be finite and within the range of a float.
bool ReadNumberMember(const Value& object, const char* key, bool required, float& out, std::string& error);
// A number above 0 (a length, a speed): 0, below 0 or not finite is refused.
bool ReadPositiveMember(const Value& object, const char* key, bool required, float& out, std::string& error);
bool ReadIntegerMember(const Value& object, const char* key, bool required, int& out, std::string& error);
bool ReadBoolMember(const Value& object, const char* key, bool required, bool& out, std::string& error);
bool ReadTextMember(const Value& object, const char* key, bool required, std::string& out, std::string& error);
// An array member; an absent optional one reads as none (nullptr) and succeeds.
bool ReadArrayMember(const Value& object, const char* key, bool required, const Value*& out, std::string& error);
// "where[index]" for error texts.
std::string IndexedPlace(const std::string& where, size_t index);

}  // namespace engine::detail
