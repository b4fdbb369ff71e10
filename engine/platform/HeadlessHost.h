// The headless host: runs the world at a fixed frame duration as fast as the CPU allows, so a test
// can play a minute of game time in milliseconds, deterministically. It draws nothing; its picture
// is the installed platform backend's pretend screen (headless unless a test installs another).
#pragma once

#include <cstdint>

#include "engine/platform/Host.h"

namespace engine {

class HeadlessHost : public Host {
 public:
  static constexpr float kDefaultFrameDuration = 1.0f / 60.0f;

  explicit HeadlessHost(World& world, float frameDuration = kDefaultFrameDuration)
      : Host(world), m_frameDuration(frameDuration) {}

  float FrameDuration() const { return m_frameDuration; }
  // One frame of the fixed duration; false once the world asked to quit.
  bool RunFrame() override;
  void RunFrames(uint64_t frames);
  // Runs as many frames as make up the given seconds of real (unscaled) time, rounded up.
  void RunSeconds(double seconds);

  int DrawableWidth() const override;
  int DrawableHeight() const override;
  // A pretend screen has square pixels.
  float DevicePixelRatio() const override { return 1; }
  bool IsFullScreen() const override;
  void SetFullScreen(bool fullScreen) override;
  bool IsCursorVisible() const override;
  void SetCursorVisible(bool visible) override;

 private:
  float m_frameDuration;
};

}  // namespace engine
