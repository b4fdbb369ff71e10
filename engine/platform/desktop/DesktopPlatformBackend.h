// The platform backend of the desktop: the game's screen and cursor queries answered by the
// desktop host's window. The host installs it while it runs and puts the previous one back.
#pragma once

#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class DesktopHost;

class DesktopPlatformBackend : public PlatformBackend {
 public:
  explicit DesktopPlatformBackend(DesktopHost& host) : m_host(host) {}

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  std::vector<Resolution> Resolutions() const override;
  bool IsFullScreen() const override;
  void SetResolution(int width, int height, bool fullScreen) override;
  bool IsCursorVisible() const override;
  void SetCursorVisible(bool visible) override;

 private:
  DesktopHost& m_host;  // not owned; outlives this backend, which it uninstalls
};

}  // namespace engine
