// Reading the members of animation data from JSON values.
#include "engine/anim/AnimData.h"

#include <climits>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Finds the member and reports whether reading may go on: false for a missing required member.
bool Locate(const Value& object, const char* key, bool required, const Value*& member, std::string& error) {
  // Written before the test below, so a true result with a null member means only that an optional
  // member is absent. A member present with a JSON null is found, and the reader's own type test
  // then refuses it.
  member = FindMember(object, key);
  if (member == nullptr && required) {
    error = std::string("\"") + key + "\" is missing";
    return false;
  }
  return true;
}

// Returns false so that a reader can set the error and leave in one statement.
bool Fail(const char* key, const char* expected, std::string& error) {
  error = std::string("\"") + key + "\" must be " + expected;
  return false;
}

}  // namespace

bool CheckKeys(const Value& object, std::initializer_list<std::string_view> allowed, std::string& error) {
  // Anything but an object passes here, so the caller must refuse the wrong type itself, as the
  // clip readers do.
  if (!object.is_object()) return true;
  for (const auto& item : object.items()) {
    bool known = false;
    for (std::string_view key : allowed) known = known || key == item.key();
    if (!known) return error = "unknown key \"" + item.key() + "\"", false;
  }
  return true;
}

const Value* FindMember(const Value& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  // The pointer leads into the object itself, so it holds only while that object lives unchanged.
  return it == object.end() ? nullptr : &*it;
}

bool ReadNumberMember(const Value& object, const char* key, bool required, float& out, std::string& error) {
  const Value* member = nullptr;
  if (!Locate(object, key, required, member, error)) return false;
  if (member == nullptr) return true;
  if (!member->is_number()) return Fail(key, "a number", error);
  // Read as a double so that 1e39, beyond any float, is still seen as itself and refused before
  // the narrowing cast.
  const double number = member->get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    return Fail(key, "a finite number within the range of a float", error);
  }
  out = static_cast<float>(number);
  return true;
}

bool ReadPositiveMember(const Value& object, const char* key, bool required, float& out, std::string& error) {
  // Works on a copy, so a number refused for its sign leaves out as it was.
  float number = out;
  if (!ReadNumberMember(object, key, required, number, error)) return false;
  // Leaves before the sign test, so a caller may keep a marker such as -1 in out to tell that the
  // member was absent.
  if (FindMember(object, key) == nullptr) return true;
  // A float can round a tiny positive number down to 0.
  if (!(number > 0)) return Fail(key, "above 0", error);
  out = number;
  return true;
}

bool ReadIntegerMember(const Value& object, const char* key, bool required, int& out, std::string& error) {
  const Value* member = nullptr;
  if (!Locate(object, key, required, member, error)) return false;
  if (member == nullptr) return true;
  if (!member->is_number_integer()) return Fail(key, "a whole number", error);
  // Taken wide first: 3000000000 is refused by the range test instead of being cut down to some
  // other int.
  const auto wide = member->get<long long>();
  if (wide < INT_MIN || wide > INT_MAX) return Fail(key, "a whole number in the 32-bit range", error);
  out = static_cast<int>(wide);
  return true;
}

bool ReadBoolMember(const Value& object, const char* key, bool required, bool& out, std::string& error) {
  const Value* member = nullptr;
  if (!Locate(object, key, required, member, error)) return false;
  if (member == nullptr) return true;
  if (!member->is_boolean()) return Fail(key, "true or false", error);
  out = member->get<bool>();
  return true;
}

bool ReadTextMember(const Value& object, const char* key, bool required, std::string& out, std::string& error) {
  const Value* member = nullptr;
  if (!Locate(object, key, required, member, error)) return false;
  if (member == nullptr) return true;
  if (!member->is_string()) return Fail(key, "a text", error);
  out = member->get<std::string>();
  return true;
}

bool ReadArrayMember(const Value& object, const char* key, bool required, const Value*& out, std::string& error) {
  // Cleared first, so out is null after a failure too, unlike in the readers above.
  out = nullptr;
  const Value* member = nullptr;
  if (!Locate(object, key, required, member, error)) return false;
  if (member == nullptr) return true;
  if (!member->is_array()) return Fail(key, "a list", error);
  out = member;
  return true;
}

// For example, "keys" and 2 give "keys[2]".
std::string IndexedPlace(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

}  // namespace engine::detail
