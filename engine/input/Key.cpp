// Key names, in the order of the Key enumeration.
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Maps keys to names and back through one table indexed by the Key value: Key::Digit0 is 27 and
// finds "0". The order must therefore match the enumeration. Too many names fail to compile, but
// too few leave null pointers at the end, which the name search would then read.
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Shift", "Ctrl", "Alt",
    "Comma", "Period", "Slash", "Semicolon", "Quote", "Minus", "Equals", "LeftBracket",
    "RightBracket", "Backslash", "Backquote",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the casts from char.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const char* KeyName(Key key) {
  const auto index = static_cast<size_t>(key);
  // The cast turns a negative key into a huge index, so this one test covers both ends.
  return index < kKeyNames.size() ? kKeyNames[index] : "None";
}

Key KeyFromName(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i) {
    if (SameIgnoringCase(name, kKeyNames[i])) return static_cast<Key>(i);
  }
  return Key::None;
}

}  // namespace engine
