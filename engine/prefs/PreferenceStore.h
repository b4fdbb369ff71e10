// The preference store: ints, floats and strings under case-sensitive text keys, outliving the program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored value; which alternative it holds is the value's type.
using PreferenceValue = std::variant<int, float, std::string>;

// Receives one line per problem the store meets: a bad file, a failed write, a value of the wrong type.
using PreferenceWarn = std::function<void(std::string_view line)>;

// Returns the sink used when a description leaves its warn function empty: one line on standard error.
PreferenceWarn DefaultPreferenceWarn();

// The type of a stored value as the warnings name it: "int", "float" or "string".
std::string_view PreferenceTypeName(const PreferenceValue& value);

// A key holds one value of one type. A read of an absent key, or of a key that holds another type,
// gives the caller's default; HasKey tells an absent key from a stored value of any type.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Reads an int; defaultValue when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Reads a float; defaultValue when the key is absent, holds another type, or holds infinity or NaN.
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  // Reads a string; defaultValue when the key is absent or holds another type.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Stores an int under key, replacing a value of any type.
  void SetInt(std::string_view key, int value);
  // Stores a float under key, replacing a value of any type.
  void SetFloat(std::string_view key, float value);
  // Stores a string under key, replacing a value of any type.
  void SetString(std::string_view key, std::string_view value);
  // Stores the value as the type it holds, replacing a value of any type.
  void SetValue(std::string_view key, const PreferenceValue& value);

  // True when key holds a value of any type.
  virtual bool HasKey(std::string_view key) const = 0;
  // Removes key; an absent key is left as it is.
  virtual void DeleteKey(std::string_view key) = 0;
  // Removes every key.
  virtual void DeleteAll() = 0;
  // Forces every write so far onto permanent storage, so that it survives a power cut.
  virtual void Save() = 0;

protected:
  // An empty warn function means DefaultPreferenceWarn().
  explicit PreferenceStore(PreferenceWarn warn);

  // Hands one line to the warn function.
  void Warn(std::string_view line) const;

private:
  // The value under key, or none when absent (or unreadable, which the backend has already reported).
  virtual std::optional<PreferenceValue> ReadValue(std::string_view key) const = 0;
  // Stores value under key, replacing whatever the key held.
  virtual void WriteValue(std::string_view key, const PreferenceValue& value) = 0;

  // The value under key when it holds a T; a value of another type, or a float that is not a finite
  // number, reads as none, with a warning.
  template <typename T>
  std::optional<T> ReadTyped(std::string_view key) const;

  PreferenceWarn m_warn;
};

}  // namespace engine
