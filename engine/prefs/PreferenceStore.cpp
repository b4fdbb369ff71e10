// The typed reads and writes every preference backend shares: one value per key, the wrong type reads as absent.
#include "engine/prefs/PreferenceStore.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// Builds the typed getters and setters on two backend hooks, ReadValue and WriteValue. Setters
// wrap their argument in the variant and write it; getters go through ReadTyped, which passes on a
// value only when its type matches, and otherwise fall back to the caller's default. These names
// are indexed by the variant's index, so their order must follow PreferenceValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<PreferenceValue>> kTypeNames = {"int", "float", "string"};

}  // namespace

PreferenceWarn DefaultPreferenceWarn() {
  return [](std::string_view line) {
    // The precision bounds the print, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
}

std::string_view PreferenceTypeName(const PreferenceValue& value) {
  return kTypeNames[value.index()];
}

// An empty function is replaced here, which lets Warn call m_warn without a check.
PreferenceStore::PreferenceStore(PreferenceWarn warn)
    : m_warn(warn ? std::move(warn) : DefaultPreferenceWarn()) {}

void PreferenceStore::Warn(std::string_view line) const {
  m_warn(line);
}

template <typename T>
std::optional<T> PreferenceStore::ReadTyped(std::string_view key) const {
  std::optional<PreferenceValue> stored = ReadValue(key);
  if (!stored) {
    return std::nullopt;
  }
  T* value = std::get_if<T>(&*stored);
  if constexpr (std::is_same_v<T, float>) {
    // A volume or a field of view of infinity or NaN would spread through every sum it meets.
    if (value != nullptr && !std::isfinite(*value)) {
      Warn("Preferences: \"" + std::string(key) +
           "\" holds a float that is not a finite number; reading the default instead");
      return std::nullopt;
    }
  }
  if (value != nullptr) {
    return std::move(*value);
  }
  // Stored values are not corrected: a value of the wrong type stays stored and reads as absent.
  const std::string_view wanted = PreferenceTypeName(PreferenceValue(T{}));
  Warn("Preferences: \"" + std::string(key) + "\" is stored as " + std::string(PreferenceTypeName(*stored)) +
       ", not " + std::string(wanted) + "; reading the default instead");
  return std::nullopt;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return ReadTyped<int>(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return ReadTyped<float>(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<std::string> value = ReadTyped<std::string>(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  WriteValue(key, PreferenceValue(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  WriteValue(key, PreferenceValue(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  WriteValue(key, PreferenceValue(std::string(value)));
}

void PreferenceStore::SetValue(std::string_view key, const PreferenceValue& value) { WriteValue(key, value); }

}  // namespace engine
