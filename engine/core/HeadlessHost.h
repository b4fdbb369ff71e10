// The headless host: runs the world at a fixed frame duration as fast as the CPU allows, so a test
// can play a minute of game time in milliseconds, deterministically.
#pragma once

#include <cstdint>

namespace engine {

class World;

class HeadlessHost {
 public:
  static constexpr float kDefaultFrameDuration = 1.0f / 60.0f;

  explicit HeadlessHost(World& world, float frameDuration = kDefaultFrameDuration)
      : m_world(world), m_frameDuration(frameDuration) {}

  float FrameDuration() const { return m_frameDuration; }
  void RunFrames(uint64_t frames);
  // Runs as many frames as make up the given seconds of real (unscaled) time, rounded up.
  void RunSeconds(double seconds);

 private:
  World& m_world;
  float m_frameDuration;
};

}  // namespace engine
