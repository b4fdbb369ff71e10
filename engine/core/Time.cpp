// Simulated time: the host hands each frame its duration; the world scales and accumulates it.
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float frameDuration) {
  m_timeScale = m_pendingTimeScale;
  m_unscaledDeltaTime = std::clamp(frameDuration, 0.0f, kMaxFrameDuration);
  m_deltaTime = m_unscaledDeltaTime * m_timeScale;
  m_realTime += m_unscaledDeltaTime;
  m_gameTime += m_deltaTime;
  ++m_frameCount;
}

void Time::Restart(double gameTime, double realTime, float nextScale) {
  m_gameTime = gameTime;
  m_realTime = realTime;
  SetTimeScale(nextScale);
}

}  // namespace engine
