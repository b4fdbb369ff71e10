// The desktop host on SDL2: a window with an OpenGL ES 3.0 context, the renderer drawing the
// world into it, the system's events handed to the world's input, and the frame loop paced to the
// world's target frame rate. The host owns the loop (the Host contract): each frame it hands over
// the events, runs the frame body (or World::Step) with the frame's duration, draws at the quality
// level the settings chose, and waits for the next frame's turn. While it runs, the game's screen
// and cursor queries ask its window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/screen/ScreenHost.h"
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

class DesktopHost : public ScreenHost {
 public:
  // Opens the window and the renderer for the world; none, with a log line, when SDL, the GPU
  // context or the shaders fail.
  static std::unique_ptr<DesktopHost> Create(World& world, DesktopHostDesc desc = {});
  ~DesktopHost() override;

  Renderer& GetRenderer() { return *FrameRenderer(); }
  WorldRenderer& GetWorldRenderer() { return *FrameWorldRenderer(); }

  // Runs frames until the world asks to quit or the window is closed.
  void Run();
  // Runs at most `frames` frames; fewer when quitting.
  void RunFrames(std::uint64_t frames);
  // One frame: events, the frame body (or the world's step), drawing, pacing. False once quitting.
  bool RunFrame() override;
  void RequestQuit() { m_quitting = true; }
  bool IsQuitting() const { return m_quitting; }
  // The next frame drawn is also written to the PNG file (after the interface, before it is shown).
  void RequestScreenshot(std::string path);
  // GPU errors counted over the run (with RendererDesc::debugChecks).
  int GpuErrorCount() const { return m_gpuErrors; }
  // A key pressed or let go through SDL's own event queue, as a keyboard's keys arrive: the next
  // frame's events hand it to the input. For scripted runs of the program.
  void PushKey(Key key, bool down);

  int DrawableWidth() const override;
  int DrawableHeight() const override;
  float DevicePixelRatio() const override;
  // The modes of the window's display, as the system lists them (sizes may repeat at other rates).
  std::vector<Resolution> DisplayModes() const;
  bool IsFullScreen() const override;
  // Full screen at the window's size, or back to the window.
  void SetFullScreen(bool fullScreen) override;
  // Resizes the window, or switches the display to the mode of that size in full screen.
  void SetResolution(int width, int height, bool fullScreen);
  bool IsCursorVisible() const override;
  void SetCursorVisible(bool visible) override;

 private:
  DesktopHost(World& world, DesktopHostDesc desc, SDL_Window* window, void* context,
              std::unique_ptr<RenderBackend> backend);

  void HandleEvents();
  void HandleControllerEvent(const void* event);
  float NextFrameDuration();
  void WaitForFrameTurn();

  DesktopHostDesc m_desc;
  SDL_Window* m_window;  // owned: destroyed with the host
  void* m_context;       // the SDL GL context, owned
  std::unique_ptr<PlatformBackend> m_previousBackend;  // put back when the host goes
  std::vector<void*> m_controllers;                    // open SDL game controllers, closed with the host
  bool m_mouseDown = false;
  std::string m_screenshotPath;
  std::uint64_t m_lastCounter = 0;  // SDL performance counter at the previous frame's start
  double m_nextFrameTime = 0;       // seconds on the performance counter when the next frame is due
  int m_gpuErrors = 0;
  bool m_quitting = false;
};

}  // namespace engine
