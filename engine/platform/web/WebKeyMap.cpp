// The table from KeyboardEvent.code to the engine's keys.
#include "engine/platform/web/WebKeyMap.h"

namespace engine {
namespace {

// Turns a browser key code into an engine key in steps: letters and digits are computed from the
// code's last character, function keys from the number after the F, and the rest are found by a
// linear scan of the table. The left and right forms of a modifier, and both Enter keys, give the
// same engine key. A code that matches nothing ends as Key::None. The page-moving test takes an
// engine key, so a browser code has to be translated first.
struct CodeKey {
  std::string_view code;
  Key key;
};

constexpr CodeKey kNamedKeys[] = {
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"ShiftLeft", Key::Shift},
    {"ShiftRight", Key::Shift},
    {"ControlLeft", Key::Ctrl},
    {"ControlRight", Key::Ctrl},
    {"AltLeft", Key::Alt},
    {"AltRight", Key::Alt},
    {"Comma", Key::Comma},
    {"Period", Key::Period},
    {"Slash", Key::Slash},
    {"Semicolon", Key::Semicolon},
    {"Quote", Key::Quote},
    {"Minus", Key::Minus},
    {"Equal", Key::Equals},
    {"BracketLeft", Key::LeftBracket},
    {"BracketRight", Key::RightBracket},
    {"Backslash", Key::Backslash},
    {"Backquote", Key::Backquote},
};

// Relies on Key declaring A to Z, Digit0 to Digit9 and F1 to F12 as consecutive runs; a gap or
// reordering there would give wrong keys with no error.
Key Offset(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

// The number after a prefix ("F11" -> 11), or -1.
int NumberAfter(std::string_view code, std::string_view prefix) {
  // The size test also turns away the bare prefix, so "F" alone gives -1 rather than 0.
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix) return -1;
  int number = 0;
  for (const char c : code.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

Key KeyFromBrowserCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return Offset(Key::A, code[3] - 'A');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return Offset(Key::Digit0, code[5] - '0');
  const int function = NumberAfter(code, "F");
  // "F11" gives 11 and so F1 plus 10; -1 and numbers outside 1 to 12 go on to the table.
  if (function >= 1 && function <= 12) return Offset(Key::F1, function - 1);
  for (const CodeKey& entry : kNamedKeys) {
    if (entry.code == code) return entry.key;
  }
  return Key::None;
}

bool IsPageMovingKey(Key key) {
  switch (key) {
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::Space:
    case Key::PageUp:
    case Key::PageDown:
    case Key::Home:
    case Key::End:
    case Key::Tab:
      return true;
    default:
      return false;
  }
}

}  // namespace engine
