// Screen and cursor queries forwarded to the desktop host.
#include "engine/platform/desktop/DesktopPlatformBackend.h"

#include "engine/platform/desktop/DesktopHost.h"

namespace engine {

// Passes each of the game's screen and cursor queries straight to the desktop host, keeping no
// state of its own, so answers are as current as the window. Sizes are the drawable area in
// pixels, not the window's screen units.
int DesktopPlatformBackend::ScreenWidth() const { return m_host.DrawableWidth(); }

int DesktopPlatformBackend::ScreenHeight() const { return m_host.DrawableHeight(); }

std::vector<Resolution> DesktopPlatformBackend::Resolutions() const { return m_host.DisplayModes(); }

bool DesktopPlatformBackend::IsFullScreen() const { return m_host.IsFullScreen(); }

void DesktopPlatformBackend::SetResolution(int width, int height, bool fullScreen) {
  m_host.SetResolution(width, height, fullScreen);
}

bool DesktopPlatformBackend::IsCursorVisible() const { return m_host.IsCursorVisible(); }

void DesktopPlatformBackend::SetCursorVisible(bool visible) { m_host.SetCursorVisible(visible); }

}  // namespace engine
