// The screen: its size in pixels, the display modes the device offers, full-screen mode, and
// changing the resolution.
#pragma once

#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class Screen {
 public:
  // Width and height of the drawable area in pixels.
  static int Width();
  static int Height();
  // The device's display modes in its own order; sizes may repeat at other refresh rates.
  static std::vector<Resolution> Resolutions();
  // The mode matching the current size (refresh rate 0 when the device lists no such mode).
  static Resolution CurrentResolution();
  // Whether the player may choose a resolution at all (not on the web, which follows the page).
  static bool OffersResolutionChoice();
  static bool FullScreen();
  // Switches full-screen mode on or off, keeping the size.
  static void SetFullScreen(bool fullScreen);
  // Switches to the size; a size that is not positive is refused with a log line.
  static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace engine
