// The headless host: a fixed frame duration, as fast as the CPU allows.
#include "engine/core/HeadlessHost.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

void HeadlessHost::RunFrames(uint64_t frames) {
  for (uint64_t i = 0; i < frames; ++i) m_world.Step(m_frameDuration);
}

void HeadlessHost::RunSeconds(double seconds) {
  if (seconds <= 0) return;
  // A hair of tolerance so 1 s at 1/60 s is 60 frames, not 61.
  RunFrames(static_cast<uint64_t>(std::ceil(seconds / m_frameDuration - 1e-6)));
}

}  // namespace engine
