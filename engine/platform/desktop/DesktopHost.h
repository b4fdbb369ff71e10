// The desktop host on SDL2: a window with an OpenGL ES 3.0 context, the renderer drawing the
// world into it, the system's events handed to the world's input, and the frame loop paced to the
// world's target frame rate. The host owns the loop: each frame it hands over the events, calls
// World::Step with the frame's duration, draws at the quality level the settings chose, and waits
// for the next frame's turn. While it runs, the game's screen and cursor queries ask its window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlatformBackend.h"
#include "engine/render/RenderDesc.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

struct SDL_Window;

namespace engine {

class World;

// How to open the window; a field left 0 or empty takes its default.
struct DesktopHostDesc {
  std::string title;  // default "Sidestep"
  int width = 0;      // window size in screen units; default 1280 x 720
  int height = 0;
  bool fullScreen = false;
  bool resizable = true;
  bool vsync = false;  // pacing is the host's own; vsync on top waits for the display too
  // > 0: every frame is handed exactly this duration and runs unpaced, so a screenshot after N
  // frames is the same picture on every run; 0: frames last as long as they really take.
  float fixedFrameDuration = 0;
  RendererDesc renderer;
};

class DesktopHost {
 public:
  // What a frame does between its events and showing the picture: steps the world by `seconds`
  // and draws it through the renderer into the drawable area of the size in pixels.
  using FrameBody = std::function<void(float seconds, WorldRenderer& renderer, int width, int height)>;

  // Opens the window and the renderer for the world; none, with a log line, when SDL, the GPU
  // context or the shaders fail.
  static std::unique_ptr<DesktopHost> Create(World& world, DesktopHostDesc desc = {});
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  Renderer& GetRenderer() { return *m_renderer; }
  WorldRenderer& GetWorldRenderer() { return *m_worldRenderer; }

  // Hands each frame to the body in place of the world's own step and drawing (a game session
  // that owns its frame); an empty body puts the host's own back.
  void SetFrameBody(FrameBody body) { m_frameBody = std::move(body); }
  // Runs frames until the world asks to quit or the window is closed.
  void Run();
  // Runs at most `frames` frames; fewer when quitting.
  void RunFrames(std::uint64_t frames);
  // One frame: events, the world's step, drawing, pacing. False once quitting.
  bool RunFrame();
  void RequestQuit() { m_quitting = true; }
  bool IsQuitting() const { return m_quitting; }
  // The next frame drawn is also written to the PNG file (after the interface, before it is shown).
  void RequestScreenshot(std::string path);
  // Frames run so far.
  std::uint64_t FrameCount() const { return m_frames; }
  // GPU errors counted over the run (with RendererDesc::debugChecks).
  int GpuErrorCount() const { return m_gpuErrors; }

  // The drawable area in pixels (larger than the window on high-density screens).
  int DrawableWidth() const;
  int DrawableHeight() const;
  // Pixels per screen unit of the window.
  float DevicePixelRatio() const;
  // The modes of the window's display, as the system lists them (sizes may repeat at other rates).
  std::vector<Resolution> DisplayModes() const;
  bool IsFullScreen() const;
  // Resizes the window, or switches the display to the mode of that size in full screen.
  void SetResolution(int width, int height, bool fullScreen);
  bool IsCursorVisible() const;
  void SetCursorVisible(bool visible);

 private:
  DesktopHost(World& world, DesktopHostDesc desc, SDL_Window* window, void* context,
              std::unique_ptr<RenderBackend> backend);

  void HandleEvents();
  void HandleControllerEvent(const void* event);
  void StepAndDraw(float seconds, int width, int height);
  float NextFrameDuration();
  void WaitForFrameTurn();

  World& m_world;
  DesktopHostDesc m_desc;
  SDL_Window* m_window;  // owned: destroyed with the host
  void* m_context;       // the SDL GL context, owned
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<WorldRenderer> m_worldRenderer;
  FrameBody m_frameBody;
  std::unique_ptr<PlatformBackend> m_previousBackend;  // put back when the host goes
  std::vector<void*> m_controllers;                    // open SDL game controllers, closed with the host
  bool m_mouseDown = false;
  std::string m_screenshotPath;
  std::uint64_t m_frames = 0;
  std::uint64_t m_lastCounter = 0;  // SDL performance counter at the previous frame's start
  double m_nextFrameTime = 0;       // seconds on the performance counter when the next frame is due
  int m_gpuErrors = 0;
  bool m_quitting = false;
};

}  // namespace engine
