// The interface every platform backend implements (headless now; desktop SDL and web later): the
// screen, its resolutions and the system cursor.
#pragma once

#include <vector>

namespace engine {

// One display mode the device offers.
struct Resolution {
  int width = 0;        // pixels
  int height = 0;       // pixels
  int refreshRate = 0;  // Hz

  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // Size of the drawable area in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The display modes the device offers, in the device's own order (repeats included).
  virtual std::vector<Resolution> Resolutions() const = 0;
  virtual bool IsFullScreen() const = 0;
  // Switches the window or display to the size; the drawable area follows.
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
  // Whether the player may choose among the resolutions: a page follows its browser window, so
  // the web offers no choice.
  virtual bool OffersResolutionChoice() const { return true; }
  virtual bool IsCursorVisible() const = 0;
  virtual void SetCursorVisible(bool visible) = 0;
};

}  // namespace engine
