// Keys as characters.
#include "game/console/KeyText.h"

namespace game {
namespace {

// Turns a key and the Shift state into a character: letters and digits are computed from the key's
// distance to the start of its range, other symbols come from a table, and a key found in neither
// gives no value.
struct Symbol {
  engine::Key key;
  char plain;
  char shifted;
};

constexpr Symbol kSymbols[] = {
    {engine::Key::Space, ' ', ' '},       {engine::Key::Comma, ',', '<'},
    {engine::Key::Period, '.', '>'},      {engine::Key::Slash, '/', '?'},
    {engine::Key::Semicolon, ';', ':'},   {engine::Key::Quote, '\'', '"'},
    {engine::Key::Minus, '-', '_'},       {engine::Key::Equals, '=', '+'},
    {engine::Key::LeftBracket, '[', '{'}, {engine::Key::RightBracket, ']', '}'},
    {engine::Key::Backslash, '\\', '|'},  {engine::Key::Backquote, '`', '~'},
};

// Indexed by the digit itself, so the shifted 0 comes first: Shift with Digit1 reads index 1, '!'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

std::optional<char> KeyCharacter(engine::Key key, bool shift) {
  const int k = static_cast<int>(key);
  if (k >= static_cast<int>(engine::Key::A) && k <= static_cast<int>(engine::Key::Z)) {
    // Needs A to Z to be consecutive in engine::Key: C lies 2 past A, so 'a' + 2 gives 'c'.
    const char letter = static_cast<char>('a' + (k - static_cast<int>(engine::Key::A)));
    return shift ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  if (k >= static_cast<int>(engine::Key::Digit0) && k <= static_cast<int>(engine::Key::Digit9)) {
    const int digit = k - static_cast<int>(engine::Key::Digit0);
    return shift ? kShiftedDigits[digit] : static_cast<char>('0' + digit);
  }
  for (const Symbol& symbol : kSymbols) {
    if (symbol.key == key) return shift ? symbol.shifted : symbol.plain;
  }
  return std::nullopt;
}

}  // namespace game
