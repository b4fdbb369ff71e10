// The browser's physical key codes (KeyboardEvent.code: "KeyA", "ArrowUp", "Digit1") as the
// engine's keys, and which of them the page must keep from scrolling it.
#pragma once

#include <string_view>

#include "engine/input/Key.h"

namespace engine {

// The engine's key for a KeyboardEvent.code; Key::None for keys the game has no name for.
Key KeyFromBrowserCode(std::string_view code);
// True for keys whose default action moves the page (arrows, space, page and line jumps) or its
// focus (tab); the game takes them instead.
bool IsPageMovingKey(Key key);

}  // namespace engine
