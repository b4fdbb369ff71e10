// The emscripten html5 canvas, WebGL2 context, events and animation-frame loop.
#include "engine/platform/web/WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/WebKeyMap.h"
#include "engine/platform/web/WebPlatformBackend.h"
#include "engine/render/GlesRenderBackend.h"

// The JavaScript below keeps its own layout.
// clang-format off
// Every audio context the page makes is kept in a list, whatever makes it (the audio backend
// does), so the host can resume them on a touch or key and suspend them while the page is hidden.
EM_JS(void, sidestep_track_audio_contexts, (), {
  if (window.sidestepAudioContexts) return;
  window.sidestepAudioContexts = [];
  ["AudioContext", "webkitAudioContext"].forEach(function(name) {
    var Original = window[name];
    if (!Original) return;
    var Tracked = function(options) {
      var context = new Original(options);
      window.sidestepAudioContexts.push(context);
      return context;
    };
    Tracked.prototype = Original.prototype;
    window[name] = Tracked;
  });
});

EM_JS(void, sidestep_set_audio_running, (int running), {
  (window.sidestepAudioContexts || []).forEach(function(context) {
    var change = running ? context.resume() : context.suspend();
    if (change && change.catch) change.catch(function() {});
  });
});

EM_JS(void, sidestep_set_cursor_visible, (const char* selector, int visible), {
  var canvas = document.querySelector(UTF8ToString(selector));
  if (canvas) canvas.style.cursor = visible ? "" : "none";
});

EM_JS(void, sidestep_exit_full_screen, (), {
  if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
});
// clang-format on

namespace {

constexpr const char* kDefaultCanvas = "#canvas";

engine::TouchPhase PhaseOf(int type) {
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      return engine::TouchPhase::Began;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      return engine::TouchPhase::Ended;
    case EMSCRIPTEN_EVENT_TOUCHCANCEL:
      return engine::TouchPhase::Canceled;
    default:
      return engine::TouchPhase::Moved;
  }
}

}  // namespace

namespace engine {

struct WebHostEvents {
  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    // Resumed as the finger lands, not as it lifts, so the first sound is not late.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) sidestep_set_audio_running(1);
    Input& input = host.GetWorld().Module<Input>();
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& point = event->touches[i];
      if (!point.isChanged) continue;
      input.QueueTouch(
          static_cast<int>(point.identifier), PhaseOf(type),
          host.ToInputPixels(static_cast<double>(point.targetX), static_cast<double>(point.targetY)));
    }
    // Taken: the page neither scrolls nor zooms, and no mouse events are made up from the touch.
    return EM_TRUE;
  }

  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
      if (event->button != 0) return EM_FALSE;
      host.m_mouseDown = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
      if (host.m_mouseDown) sidestep_set_audio_running(1);
    }
    host.GetWorld().Module<Input>()
        .QueuePointer(
            host.ToInputPixels(static_cast<double>(event->targetX), static_cast<double>(event->targetY)),
            host.m_mouseDown);
    return EM_TRUE;
  }

  static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* event, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    const engine::Key key = KeyFromBrowserCode(event->code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down) sidestep_set_audio_running(1);
    if (key == engine::Key::None) return EM_FALSE;
    host.GetWorld().Module<Input>().QueueKey(key, down, event->repeat != 0);
    return IsPageMovingKey(key) ? EM_TRUE : EM_FALSE;
  }

  static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    if (event->hidden) {
      // Nothing is held across a hidden page: the fingers and keys may be gone when it shows.
      host.GetWorld().Module<Input>().QueueReleaseAll();
      sidestep_set_audio_running(0);
    } else {
      sidestep_set_audio_running(1);
    }
    return EM_FALSE;
  }

  static EM_BOOL ContextLost(int, const void*, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    Log::Warning("WebHost: the WebGL context was lost; the game goes on and draws again when it is restored");
    // The GPU objects went with the context; their handles are let go without drawing anything.
    host.DropRenderer();
    // Taken, which tells the browser we want the context back.
    return EM_TRUE;
  }

  static EM_BOOL ContextRestored(int, const void*, void* user) {
    WebHost& host = *static_cast<WebHost*>(user);
    if (host.OpenRenderer()) Log::Info("WebHost: the WebGL context is back; drawing again");
    return EM_TRUE;
  }

  static void Frame(void* user) { static_cast<WebHost*>(user)->RunFrame(); }
};

std::unique_ptr<WebHost> WebHost::Create(World& world, WebHostDesc desc) {
  if (desc.canvas.empty()) desc.canvas = kDefaultCanvas;
  sidestep_track_audio_contexts();
  // Sized before the context is made, so its first drawing buffer already has the page's size.
  FitCanvasToPage(desc.canvas);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // Our own offscreen pictures carry depth and anti-aliasing; the canvas needs only colour. The
  // page may have made the context already, while the program downloaded, with these attributes.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  // The renderer needs nothing beyond WebGL2 itself; turning every extension on costs the start-up
  // a round of queries.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(desc.canvas.c_str(), &attributes);
  if (context <= 0) {
    Log::Warning("WebHost: no WebGL2 context on ", desc.canvas, " (error ", static_cast<int>(context), ")");
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebHost> host(new WebHost(world, std::move(desc), static_cast<int>(context)));
  if (!host->OpenRenderer()) return nullptr;
  host->InstallCallbacks();
  host->m_previousBackend = Platform::Install(std::make_unique<WebPlatformBackend>(*host));
  return host;
}

WebHost::WebHost(World& world, WebHostDesc desc, int context)
    : ScreenHost(world, desc.renderer), m_desc(std::move(desc)), m_context(context) {
  world.Module<Input>();  // its frame system goes first in the input slot
  FollowCanvasSize();
  m_lastFrameMs = emscripten_get_now();
}

WebHost::~WebHost() {
  emscripten_cancel_main_loop();
  if (m_previousBackend != nullptr) Platform::Install(std::move(m_previousBackend));
  DropRenderer();
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(m_context));
}

void WebHost::InstallCallbacks() {
  const char* canvas = m_desc.canvas.c_str();
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, WebHostEvents::Touch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, WebHostEvents::Touch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, WebHostEvents::Touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, WebHostEvents::Touch);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, WebHostEvents::Mouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, WebHostEvents::Mouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, WebHostEvents::Mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, WebHostEvents::Key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, WebHostEvents::Key);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, WebHostEvents::Visibility);
  emscripten_set_webglcontextlost_callback(canvas, this, EM_FALSE, WebHostEvents::ContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_FALSE, WebHostEvents::ContextRestored);
}

bool WebHost::OpenRenderer() {
  emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(m_context));
  std::unique_ptr<RenderBackend> backend = GlesRenderBackend::Create();
  if (backend == nullptr) return false;
  // The GPU makes the canvas's offscreen pictures while the game loads its level.
  MakeRenderer(std::move(backend), m_width, m_height);
  return true;
}

void WebHost::Run() {
  // 0 frames per second: the browser's animation frames set the pace (and stop on a hidden page).
  emscripten_set_main_loop_arg(WebHostEvents::Frame, this, 0, EM_TRUE);
  __builtin_unreachable();
}

bool WebHost::RunFrame() {
  FollowCanvasSize();
  const double now = emscripten_get_now();
  const auto duration = static_cast<float>((now - m_lastFrameMs) / 1000.0);
  m_lastFrameMs = now;
  StepFrame(duration);
  DrawFrame();
  if (m_afterFrame) m_afterFrame(*this);
  return true;
}

WebHost::CanvasSize WebHost::FitCanvasToPage(const std::string& canvas) {
  CanvasSize size;
  emscripten_get_element_css_size(canvas.c_str(), &size.cssWidth, &size.cssHeight);
  size.pixelRatio = static_cast<float>(emscripten_get_device_pixel_ratio());
  size.width = std::max(1, static_cast<int>(std::lround(size.cssWidth * size.pixelRatio)));
  size.height = std::max(1, static_cast<int>(std::lround(size.cssHeight * size.pixelRatio)));
  // Setting a canvas's size, even to the one it has, drops its drawing buffer.
  int width = 0;
  int height = 0;
  emscripten_get_canvas_element_size(canvas.c_str(), &width, &height);
  if (width != size.width || height != size.height) {
    emscripten_set_canvas_element_size(canvas.c_str(), size.width, size.height);
  }
  return size;
}

void WebHost::FollowCanvasSize() {
  const CanvasSize size = FitCanvasToPage(m_desc.canvas);
  m_cssWidth = size.cssWidth;
  m_cssHeight = size.cssHeight;
  m_pixelRatio = size.pixelRatio;
  m_width = size.width;
  m_height = size.height;
  Input& input = GetWorld().Module<Input>();
  input.SetScreenSize(m_width, m_height);
  input.SetDevicePixelRatio(m_pixelRatio);
}

Vector2 WebHost::ToInputPixels(double cssX, double cssY) const {
  const double scaleX = m_cssWidth > 0 ? m_width / m_cssWidth : 1;
  const double scaleY = m_cssHeight > 0 ? m_height / m_cssHeight : 1;
  return Vector2{static_cast<float>(cssX * scaleX), static_cast<float>(m_height - cssY * scaleY)};
}

bool WebHost::IsFullScreen() const {
  EmscriptenFullscreenChangeEvent status;
  return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen;
}

void WebHost::RequestFullScreen() {
  // Deferred until the next touch or key when the browser refuses it outside one.
  emscripten_request_fullscreen(m_desc.canvas.c_str(), EM_TRUE);
}

void WebHost::ExitFullScreen() { sidestep_exit_full_screen(); }

void WebHost::SetFullScreen(bool fullScreen) {
  if (fullScreen) {
    RequestFullScreen();
  } else {
    ExitFullScreen();
  }
}

void WebHost::SetCursorVisible(bool visible) {
  m_cursorVisible = visible;
  sidestep_set_cursor_visible(m_desc.canvas.c_str(), visible ? 1 : 0);
}

}  // namespace engine
