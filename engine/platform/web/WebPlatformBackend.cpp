// Screen and cursor queries forwarded to the web host.
#include "engine/platform/web/WebPlatformBackend.h"

#include "engine/platform/web/WebHost.h"

namespace engine {

namespace {
// Answers screen and cursor queries by asking the host on every call and keeps no copy of the
// host's state, so a resized canvas shows in the next answer. The single resolution listed pairs
// the current drawable size with this assumed rate.
constexpr int kAssumedRefreshRate = 60;
}  // namespace

int WebPlatformBackend::ScreenWidth() const { return m_host.DrawableWidth(); }

int WebPlatformBackend::ScreenHeight() const { return m_host.DrawableHeight(); }

std::vector<Resolution> WebPlatformBackend::Resolutions() const {
  return {Resolution{m_host.DrawableWidth(), m_host.DrawableHeight(), kAssumedRefreshRate}};
}

bool WebPlatformBackend::IsFullScreen() const { return m_host.IsFullScreen(); }

void WebPlatformBackend::SetResolution(int, int, bool fullScreen) {
  // The size is ignored, and asking for the mode already in force sends no request.
  if (fullScreen == m_host.IsFullScreen()) return;
  if (fullScreen) {
    m_host.RequestFullScreen();
  } else {
    m_host.ExitFullScreen();
  }
}

bool WebPlatformBackend::IsCursorVisible() const { return m_host.IsCursorVisible(); }

void WebPlatformBackend::SetCursorVisible(bool visible) { m_host.SetCursorVisible(visible); }

}  // namespace engine
