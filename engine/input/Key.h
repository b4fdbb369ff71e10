// The keyboard keys the hosts report, with the names the simulation runner's scripts use.
#pragma once

#include <string_view>

namespace engine {

// Left and right modifier keys report as one key each: nothing in the game tells them apart.
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Shift, Ctrl, Alt,
  Comma, Period, Slash, Semicolon, Quote, Minus, Equals, LeftBracket, RightBracket, Backslash,
  Backquote,
  Count
};

// The key's name: "A", "7", "Up", "Space", "F2", "LeftBracket"; "None" for Key::None.
const char* KeyName(Key key);
// The key of a name, ignoring letter case; Key::None when no key has that name.
Key KeyFromName(std::string_view name);

}  // namespace engine
