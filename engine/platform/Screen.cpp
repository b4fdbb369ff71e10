// Screen queries over the installed backend.
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

// Forwards screen queries and changes to whichever backend is installed at the time of the call,
// keeping no state here. SetFullScreen goes through SetResolution, so the size check there covers
// both.
int Screen::Width() { return Platform::Backend().ScreenWidth(); }

int Screen::Height() { return Platform::Backend().ScreenHeight(); }

std::vector<Resolution> Screen::Resolutions() { return Platform::Backend().Resolutions(); }

Resolution Screen::CurrentResolution() {
  const int width = Width();
  const int height = Height();
  for (const Resolution& mode : Resolutions()) {
    // Only the size is compared: if 1920x1080 is listed at 60 Hz and then at 144 Hz, the 60 Hz
    // entry is returned.
    if (mode.width == width && mode.height == height) return mode;
  }
  return {width, height, 0};
}

bool Screen::OffersResolutionChoice() { return Platform::Backend().OffersResolutionChoice(); }

bool Screen::FullScreen() { return Platform::Backend().IsFullScreen(); }

void Screen::SetFullScreen(bool fullScreen) { SetResolution(Width(), Height(), fullScreen); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen resolution ", width, "x", height, " refused: the size must be positive; keeping ",
                 Width(), "x", Height());
    return;
  }
  Platform::Backend().SetResolution(width, height, fullScreen);
}

}  // namespace engine
