// The character a key types on a US keyboard, for the developer console's input line (the hosts
// report keys, not text, and the console needs only what commands are written with).
#pragma once

#include <optional>

#include "engine/input/Key.h"

namespace game {

// The character, upper case or the shifted symbol with Shift held; none for a key that types none.
std::optional<char> KeyCharacter(engine::Key key, bool shift);

}  // namespace game
