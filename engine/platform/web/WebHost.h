// The web host on emscripten's html5 API: a WebGL2 context on the page's canvas, the renderer
// drawing the world into it, the browser's touch, mouse and keyboard events handed to the world's
// input, and the frame loop run by the browser's animation frames. The canvas fills its box at the
// device pixel ratio and follows resizes and turns of the phone. Sound starts with the first touch
// or key (the browser allows none before) and is muted while the page is hidden; a lost WebGL
// context is rebuilt when the browser gives it back, and the game's state never depends on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/screen/ScreenHost.h"
#include "engine/render/RenderDesc.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class World;
class PlatformBackend;

// How to attach to the page; a field left empty takes its default.
struct WebHostDesc {
  std::string canvas;  // CSS selector of the canvas; default "#canvas"
  RendererDesc renderer;
};

class WebHost : public ScreenHost {
 public:
  // Called after each frame.
  using FrameCallback = std::function<void(WebHost& host)>;

  // Opens a WebGL2 context on the canvas and the renderer for the world; none, with a log line,
  // when the browser has no WebGL2 or the shaders fail.
  static std::unique_ptr<WebHost> Create(World& world, WebHostDesc desc = {});
  ~WebHost() override;

  // The renderer of the current context; none while the context is lost. While the context is
  // lost the frames go on stepping: the game goes on, nothing is drawn.
  Renderer* GetRenderer() { return FrameRenderer(); }
  WorldRenderer* GetWorldRenderer() { return FrameWorldRenderer(); }
  void SetAfterFrame(FrameCallback afterFrame) { m_afterFrame = std::move(afterFrame); }

  // Hands the loop to the browser: one frame per animation frame from now on. Does not return:
  // the caller's stack stays as it is for the page's lifetime, so locals of main may be used.
  [[noreturn]] void Run();
  // One frame: the canvas size, the frame body (or the world's step) with the time since the last
  // frame, drawing. The page never quits: always true.
  bool RunFrame() override;

  int DrawableWidth() const override { return m_width; }
  int DrawableHeight() const override { return m_height; }
  float DevicePixelRatio() const override { return m_pixelRatio; }
  bool IsContextLost() const { return FrameRenderer() == nullptr; }
  bool IsFullScreen() const override;
  // Asks for full screen, or leaves it; the browser grants it during the next touch or key if not
  // at once.
  void SetFullScreen(bool fullScreen) override;
  void RequestFullScreen();
  void ExitFullScreen();
  void SetCursorVisible(bool visible) override;
  bool IsCursorVisible() const override { return m_cursorVisible; }

 private:
  WebHost(World& world, WebHostDesc desc, int context);

  void InstallCallbacks();
  // Makes the renderer on the current context; false with a log line when it cannot.
  bool OpenRenderer();
  // The canvas's box on the page in CSS pixels and its drawing buffer's size in device pixels.
  struct CanvasSize {
    double cssWidth = 0;
    double cssHeight = 0;
    float pixelRatio = 1;
    int width = 1;
    int height = 1;
  };
  // Gives the canvas's drawing buffer the size of its box at the device pixel ratio.
  static CanvasSize FitCanvasToPage(const std::string& canvas);
  // Fits the canvas and tells the input its size.
  void FollowCanvasSize();

  // The html5 callbacks, beside the host's code, reach the members below.
  friend struct WebHostEvents;

  // Positions arrive in CSS pixels from the canvas's top-left corner; the input's are device
  // pixels from the bottom.
  Vector2 ToInputPixels(double cssX, double cssY) const;

  WebHostDesc m_desc;
  int m_context;                                       // the emscripten WebGL context handle
  std::unique_ptr<PlatformBackend> m_previousBackend;  // put back when the host goes
  FrameCallback m_afterFrame;
  double m_lastFrameMs = 0;
  int m_width = 0;
  int m_height = 0;
  double m_cssWidth = 0;
  double m_cssHeight = 0;
  float m_pixelRatio = 1;
  bool m_mouseDown = false;
  bool m_cursorVisible = true;
};

}  // namespace engine
