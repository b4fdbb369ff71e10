// The platform backend of the web: the game's screen and cursor queries answered by the web
// host's canvas. The host installs it while it runs and puts the previous one back.
#pragma once

#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class WebHost;

class WebPlatformBackend : public PlatformBackend {
 public:
  explicit WebPlatformBackend(WebHost& host) : m_host(host) {}

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  // A page has one size, its canvas's, at the display's rate (browsers do not say it; 60 Hz).
  std::vector<Resolution> Resolutions() const override;
  bool IsFullScreen() const override;
  // A page cannot pick its size: full screen is asked for or left, and the canvas keeps filling
  // the window either way.
  void SetResolution(int width, int height, bool fullScreen) override;
  bool OffersResolutionChoice() const override { return false; }
  bool IsCursorVisible() const override;
  void SetCursorVisible(bool visible) override;

 private:
  WebHost& m_host;  // not owned; outlives this backend, which it uninstalls
};

}  // namespace engine
