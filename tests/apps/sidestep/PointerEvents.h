// A drag's events for SDL's queue, by mouse or by finger, as the window tests push them.
#pragma once

#include <SDL2/SDL.h>

namespace sidesteptest {

enum class Pointer { Mouse, Finger };

// A drag's event: its start (phase < 0), a motion (0) or its end (> 0), at a point in window
// units from the top left of a window of the size given.
inline SDL_Event PointerEvent(Pointer pointer, int phase, int x, int y, int width, int height) {
  SDL_Event event{};
  if (pointer == Pointer::Finger) {
    event.type = phase < 0 ? SDL_FINGERDOWN : phase > 0 ? SDL_FINGERUP : SDL_FINGERMOTION;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 3;
    event.tfinger.x = static_cast<float>(x) / static_cast<float>(width);
    event.tfinger.y = static_cast<float>(y) / static_cast<float>(height);
    return event;
  }
  if (phase == 0) {
    event.type = SDL_MOUSEMOTION;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
  }
  event.type = phase < 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = phase < 0 ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

}  // namespace sidesteptest
