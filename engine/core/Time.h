// Simulated time: the host hands each frame its duration; the world scales and accumulates it.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // Longest frame the game is handed: a hidden page or a stalled machine must not run hundreds
  // of fixed steps or end a countdown at once.
  static constexpr float kMaxFrameDuration = 1.0f / 3.0f;

  // Scaled duration of this frame (the fixed step inside a fixed-step hook); 0 at time scale 0.
  float DeltaTime() const { return m_inFixedStep ? kFixedStep : m_deltaTime; }
  float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
  float FixedDeltaTime() const { return kFixedStep; }
  // Scaled game time since start, in seconds.
  double GameTime() const { return m_gameTime; }
  // Unscaled time since start, in seconds.
  double RealTime() const { return m_realTime; }
  float TimeScale() const { return m_timeScale; }
  // Takes effect from the next frame.
  void SetTimeScale(float scale) { m_pendingTimeScale = scale < 0 ? 0 : scale; }
  // The scale the next frame takes.
  float NextTimeScale() const { return m_pendingTimeScale; }
  uint64_t FrameCount() const { return m_frameCount; }
  // The frame rate the host paces to; recorded here, honoured by the host.
  int TargetFrameRate() const { return m_targetFrameRate; }
  void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

  // Starts a frame of the given real duration.
  void BeginFrame(float frameDuration);
  // Sets both clocks and the next frame's scale, as a replay's first frame expects them.
  void Restart(double gameTime, double realTime, float nextScale);
  void SetInFixedStep(bool inFixedStep) { m_inFixedStep = inFixedStep; }

 private:
  float m_deltaTime = 0;
  float m_unscaledDeltaTime = 0;
  double m_gameTime = 0;
  double m_realTime = 0;
  float m_timeScale = 1;
  float m_pendingTimeScale = 1;
  uint64_t m_frameCount = 0;
  int m_targetFrameRate = 60;
  bool m_inFixedStep = false;
};

}  // namespace engine
