// SDL's keys, game controller axes and buttons as the engine's input names them.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

// The key at a physical position of the keyboard (so "the 1 key of the main row" is the same key
// on every layout); Key::None for keys the game has no name for. Left and right modifiers are one.
Key KeyFromScancode(SDL_Scancode scancode);
// The first scancode that gives the key (the main Enter, the left Shift); unknown for Key::None.
SDL_Scancode ScancodeFromKey(Key key);
std::optional<GamepadAxis> GamepadAxisFromSdl(SDL_GameControllerAxis axis);
std::optional<GamepadButton> GamepadButtonFromSdl(SDL_GameControllerButton button);
// A controller axis reading (-32768 to 32767, sticks y down) as the engine's: sticks -1 to 1 with
// y up, triggers 0 to 1.
float GamepadAxisValue(SDL_GameControllerAxis axis, Sint16 value);

}  // namespace engine
