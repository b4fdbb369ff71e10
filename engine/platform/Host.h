// The contract every host keeps, the desktop window, the browser page and the headless loop alike:
// a host owns the frame loop and runs one frame at a time (its events, the frame body, the drawing
// when it draws), counts its frames, and answers for the picture it draws into: the drawable size,
// the pixel ratio, full screen and the cursor. Everything above engine/platform runs the same on
// each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class World;

class Host {
 public:
  // What a frame does once the host has handed over its events: steps the game by `seconds`. The
  // host draws the world after it, if it draws at all.
  using FrameBody = std::function<void(float seconds)>;

  virtual ~Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // One frame; false once the host is quitting (the world asked to, or the window was closed).
  virtual bool RunFrame() = 0;
  // The drawable area in pixels (larger than the window on high-density screens).
  virtual int DrawableWidth() const = 0;
  virtual int DrawableHeight() const = 0;
  // Pixels per screen unit.
  virtual float DevicePixelRatio() const = 0;
  virtual bool IsFullScreen() const = 0;
  // Full screen on or off; a browser may grant it only during the next touch or key.
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool IsCursorVisible() const = 0;
  virtual void SetCursorVisible(bool visible) = 0;

  // Frames run so far.
  std::uint64_t FrameCount() const { return m_frames; }
  // Hands each frame to the body in place of the world's own step; an empty body puts that back.
  void SetFrameBody(FrameBody body) { m_frameBody = std::move(body); }
  World& GetWorld() { return m_world; }

 protected:
  explicit Host(World& world) : m_world(world) {}

  // The frame's step, through the body when one is set, then the frame counted. Hosts call it
  // once per frame, between the events and the drawing.
  void StepFrame(float seconds);

 private:
  World& m_world;
  FrameBody m_frameBody;
  std::uint64_t m_frames = 0;
};

}  // namespace engine
