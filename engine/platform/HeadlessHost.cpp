// The headless host: a fixed frame duration, as fast as the CPU allows.
#include "engine/platform/HeadlessHost.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {

bool HeadlessHost::RunFrame() {
  StepFrame(m_frameDuration);
  return !GetWorld().IsQuitRequested();
}

void HeadlessHost::RunFrames(uint64_t frames) {
  // Every frame runs, quitting or not: a test counts on the frames it asked for.
  for (uint64_t i = 0; i < frames; ++i) RunFrame();
}

void HeadlessHost::RunSeconds(double seconds) {
  if (seconds <= 0) return;
  // A hair of tolerance so 1 s at 1/60 s is 60 frames, not 61.
  RunFrames(static_cast<uint64_t>(std::ceil(seconds / m_frameDuration - 1e-6)));
}

int HeadlessHost::DrawableWidth() const { return Platform::Backend().ScreenWidth(); }

int HeadlessHost::DrawableHeight() const { return Platform::Backend().ScreenHeight(); }

bool HeadlessHost::IsFullScreen() const { return Platform::Backend().IsFullScreen(); }

void HeadlessHost::SetFullScreen(bool fullScreen) {
  PlatformBackend& backend = Platform::Backend();
  backend.SetResolution(backend.ScreenWidth(), backend.ScreenHeight(), fullScreen);
}

bool HeadlessHost::IsCursorVisible() const { return Platform::Backend().IsCursorVisible(); }

void HeadlessHost::SetCursorVisible(bool visible) { Platform::Backend().SetCursorVisible(visible); }

}  // namespace engine
