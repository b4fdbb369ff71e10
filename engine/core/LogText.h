// The text forms that log lines use: objects and components by name and type, "null" for none,
// vectors with two decimals, numbers in their shortest round-trip form.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Component;
template <class T>
class Ref;

// The text with its control characters written out (a newline as "\n", a tab as "\t", others as
// "\x1B", or "\u0085" for those above ASCII), so that a name read from data shows on its own line
// and cannot start a line of its own. Every other character, Cyrillic included, is kept as it is.
std::string EscapeControlCharacters(std::string_view text);

std::string LogText(std::string_view text);
std::string LogText(const char* text);
std::string LogText(const std::string& text);
std::string LogText(char c);
std::string LogText(bool value);
std::string LogText(float value);
std::string LogText(double value);
std::string LogText(long long value);
std::string LogText(unsigned long long value);
std::string LogText(const Vector2& value);
std::string LogText(const Vector3& value);
std::string LogText(const Object* object);
std::string LogText(const Component* component);

// Every other integer type prints as a decimal integer.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
std::string LogText(T value) {
  if constexpr (std::is_signed_v<T>) return LogText(static_cast<long long>(value));
  else return LogText(static_cast<unsigned long long>(value));
}

// A component pointer of a derived type prints like its component.
template <class T>
  requires(!std::is_same_v<T, Object> && !std::is_same_v<T, Component> && std::is_base_of_v<Component, T>)
std::string LogText(const T* component) {
  return LogText(static_cast<const Component*>(component));
}
// A const Object* deduces T = const Object here; ruling it out before is_base_of matters, since
// clang rejects is_base_of of the incomplete Object outright.
template <class T>
  requires(!std::is_same_v<std::remove_cv_t<T>, Object> && std::is_base_of_v<Component, T>)
std::string LogText(T* component) {
  return LogText(static_cast<const Component*>(component));
}
std::string LogText(Object* object);

}  // namespace engine
