// The SDL2 window, context, events and frame loop.
#include "engine/platform/desktop/DesktopHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopPlatformBackend.h"
#include "engine/platform/desktop/SdlInputMap.h"
#include "engine/render/GlesRenderBackend.h"

namespace engine {
namespace {

// Runs the game in an SDL window with an OpenGL ES context. Create sets up SDL, the window, the
// context and the render backend in that order, then installs a platform backend that works
// through the new host. Each RunFrame drains SDL's events into the world's Input, steps the world,
// draws, swaps the window and waits for the frame's turn. Two clock values carry over between
// frames: one measures the last frame's length, the other schedules the next. The destructor gives
// back the earlier platform backend before it takes the window down.
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Turns performance counter ticks into seconds; it serves for differences and for points in time
// alike. At 10,000,000 ticks a second, 5,000,000 ticks are 0.5 s.
double Seconds(Uint64 counter) {
  return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void FillDefaults(DesktopHostDesc& desc) {
  if (desc.title.empty()) desc.title = "Sidestep";
  // Width and height are replaced together, so 1920 x 0 becomes 1280 x 720 rather than a mix of
  // the two.
  if (desc.width <= 0 || desc.height <= 0) {
    desc.width = kDefaultWidth;
    desc.height = kDefaultHeight;
  }
}

}  // namespace

// Returns null when SDL video, the window, the context or the render backend can't be had; the
// window and context made up to then are destroyed first.
std::unique_ptr<DesktopHost> DesktopHost::Create(World& world, DesktopHostDesc desc) {
  FillDefaults(desc);
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Warning("DesktopHost: SDL could not start (", SDL_GetError(), ")");
    return nullptr;
  }
  // Controllers are optional: a failure here is only logged, and the host goes on with the other
  // inputs.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info("DesktopHost: no game controllers (", SDL_GetError(), ")");
  }
  // Our own offscreen pictures carry depth and anti-aliasing; the window needs only colour.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  // SDL reads these attributes when it creates the window and the context, so they must all be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (desc.fullScreen) flags |= SDL_WINDOW_FULLSCREEN;
  SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        desc.width, desc.height, flags);
  if (window == nullptr) {
    Log::Warning("DesktopHost: no window of ", desc.width, " x ", desc.height, " (", SDL_GetError(), ")");
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    Log::Warning("DesktopHost: no OpenGL ES 3.0 context (", SDL_GetError(), ")");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  // The swap interval applies to the current context, so the context is made current first. An
  // interval of 1 waits for the display's refresh, 0 does not.
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0);
  std::unique_ptr<RenderBackend> backend = GlesRenderBackend::Create();
  if (backend == nullptr) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  std::unique_ptr<DesktopHost> host(
      new DesktopHost(world, std::move(desc), window, context, std::move(backend)));
  // The backend takes a reference to the host, so the host must exist first. The replaced backend
  // is kept for the destructor to put back.
  host->m_previousBackend = Platform::Install(std::make_unique<DesktopPlatformBackend>(*host));
  return host;
}

// The base class is initialised before the members, so desc.renderer is read before desc is moved
// from. The window must also be stored before the body runs, since DrawableWidth and
// DrawableHeight ask it for its size.
DesktopHost::DesktopHost(World& world, DesktopHostDesc desc, SDL_Window* window, void* context,
                         std::unique_ptr<RenderBackend> backend)
    : ScreenHost(world, desc.renderer), m_desc(std::move(desc)), m_window(window), m_context(context) {
  // The GPU makes the window's offscreen pictures while the game loads its level.
  MakeRenderer(std::move(backend), DrawableWidth(), DrawableHeight());
  world.Module<Input>();  // its frame system goes first in the input slot
  // Both clocks start here, so the first measured frame counts from the end of construction.
  m_lastCounter = SDL_GetPerformanceCounter();
  m_nextFrameTime = Seconds(m_lastCounter);
}

DesktopHost::~DesktopHost() {
  // The installed backend refers to this host, so it is replaced before anything it might ask
  // about is gone.
  if (m_previousBackend != nullptr) Platform::Install(std::move(m_previousBackend));
  for (void* controller : m_controllers)
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  // GPU objects go while their context is still current.
  DropRenderer();
  SDL_GL_DeleteContext(m_context);
  SDL_DestroyWindow(m_window);
  // The host is the process's one user of SDL: quitting it whole also ends its D-Bus link.
  SDL_Quit();
}

void DesktopHost::Run() {
  while (RunFrame()) {
  }
}

void DesktopHost::RunFrames(std::uint64_t frames) {
  // Stops early once RunFrame reports quitting, so fewer frames than asked may run.
  for (std::uint64_t i = 0; i < frames && RunFrame(); ++i) {
  }
}

bool DesktopHost::RunFrame() {
  HandleEvents();
  // Quitting is checked after the events and before the step, so closing the window ends the loop
  // without another step. A quit the world asks for during its step still gets that frame drawn;
  // the next call then returns false.
  if (m_quitting || GetWorld().IsQuitRequested()) {
    m_quitting = true;
    return false;
  }
  StepFrame(NextFrameDuration());
  DrawFrame();
  Renderer& renderer = GetRenderer();
  m_gpuErrors += renderer.LastFrameStats().gpuErrors;
  if (!m_screenshotPath.empty()) {
    if (renderer.SaveScreenshot(m_screenshotPath)) Log::Info("DesktopHost: saved ", m_screenshotPath);
    // The path is cleared whether or not the save worked, so one request makes one attempt.
    m_screenshotPath.clear();
  }
  SDL_GL_SwapWindow(m_window);
  WaitForFrameTurn();
  return !m_quitting;
}

// The made-up event goes through SDL's own queue, so HandleEvents reads it like a real key at its
// next poll. Zeroing the event leaves repeat at 0, which marks a fresh press.
void DesktopHost::PushKey(Key key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = ScancodeFromKey(key);
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  SDL_PushEvent(&event);
}

void DesktopHost::RequestScreenshot(std::string path) { m_screenshotPath = std::move(path); }

void DesktopHost::HandleEvents() {
  Input& input = GetWorld().Module<Input>();
  const int width = DrawableWidth();
  const int height = DrawableHeight();
  const float ratio = DevicePixelRatio();
  // The size is handed over before any event is queued, and the same width, height and ratio
  // convert every position in this batch.
  input.SetScreenSize(width, height);
  input.SetDevicePixelRatio(ratio);
  // Window coordinates run in screen units from the top; the input's pixels from the bottom.
  const auto pointer = [&](int x, int y) {
    // With a ratio of 2 and a drawable height of 1440, window point (50, 100) becomes (100, 1240).
    return Vector2{static_cast<float>(x) * ratio, static_cast<float>(height) - static_cast<float>(y) * ratio};
  };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        m_quitting = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        input.QueueKey(KeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                       event.key.repeat != 0);
        break;
      case SDL_MOUSEMOTION:
        // Touches also arrive as mouse events; the input makes its own pointer from the first finger.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          input.QueuePointer(pointer(event.motion.x, event.motion.y), m_mouseDown);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Only the left button of a real mouse gets past this line, so m_mouseDown follows that
        // button alone; motion events reuse it to tell a drag from a hover.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        input.QueuePointer(pointer(event.button.x, event.button.y), m_mouseDown);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        // SDL gives finger positions as fractions of the window from its top left. On a drawable
        // 1440 high, y = 0.25 becomes 0.75 * 1440 = 1080 from the bottom.
        const Vector2 position{event.tfinger.x * static_cast<float>(width),
                               (1.0f - event.tfinger.y) * static_cast<float>(height)};
        input.QueueTouch(static_cast<int>(event.tfinger.fingerId), phase, position);
        break;
      }
      case SDL_WINDOWEVENT:
        // A key let go while another window has the focus sends no key-up here, so everything held
        // is released now or it would stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.QueueReleaseAll();
        break;
      default:
        HandleControllerEvent(&event);
        break;
    }
  }
}

void DesktopHost::HandleControllerEvent(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  Input& input = GetWorld().Module<Input>();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL reports axes and buttons only for controllers that have been opened. The handle is
      // kept so the destructor can close it; one that fails to open is skipped.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        m_controllers.push_back(controller);
        Log::Info("DesktopHost: game controller ", SDL_GameControllerName(controller));
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
      // An axis without a mapping yields no value and is ignored; buttons below work the same way.
      if (const std::optional<GamepadAxis> mapped = GamepadAxisFromSdl(axis)) {
        input.QueueGamepadAxis(*mapped, GamepadAxisValue(axis, event.caxis.value));
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
      if (const std::optional<GamepadButton> mapped = GamepadButtonFromSdl(button)) {
        input.QueueGamepadButton(*mapped, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    }
    default:
      break;
  }
}

// Call once per frame: each call restarts the measurement, so a second call would return only the
// time since the first. The counter moves on even when a fixed duration is returned.
float DesktopHost::NextFrameDuration() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const float measured = static_cast<float>(Seconds(now - m_lastCounter));
  m_lastCounter = now;
  return m_desc.fixedFrameDuration > 0 ? m_desc.fixedFrameDuration : measured;
}

void DesktopHost::WaitForFrameTurn() {
  const int rate = GetWorld().GetTime().TargetFrameRate();
  // A fixed frame duration runs unpaced, as does a target rate of zero or less.
  if (m_desc.fixedFrameDuration > 0 || rate <= 0) return;
  const double period = 1.0 / rate;
  const double now = Seconds(SDL_GetPerformanceCounter());
  // At 50 frames a second the period is 0.02 s. With the last turn at 10.00 the next is 10.02:
  // finishing at 10.015 sleeps 0.005 s, and finishing at 10.03 sleeps nothing but keeps 10.02, so
  // the following turn is 10.04. Finishing at 10.05 is over a period late and resets the schedule
  // to 10.05.
  m_nextFrameTime += period;
  // A frame that ran long starts the schedule afresh instead of rushing to catch up.
  if (m_nextFrameTime < now - period) m_nextFrameTime = now;
  const double wait = m_nextFrameTime - now;
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int DesktopHost::DrawableWidth() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(m_window, &width, &height);
  return width;
}

int DesktopHost::DrawableHeight() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(m_window, &width, &height);
  return height;
}

float DesktopHost::DevicePixelRatio() const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
  // A drawable 2560 wide in a window 1280 wide gives 2; a window of no width gives 1 instead of
  // dividing by zero.
  return windowWidth > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(windowWidth) : 1;
}

std::vector<Resolution> DesktopHost::DisplayModes() const {
  std::vector<Resolution> modes;
  // SDL returns a negative index on failure, which becomes display 0.
  const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
  // A failed count is negative, so the loop doesn't run and the list comes back empty.
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  return modes;
}

bool DesktopHost::IsFullScreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void DesktopHost::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("DesktopHost: a resolution of ", width, " x ", height, " was refused");
    return;
  }
  if (!fullScreen) {
    SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowSize(m_window, width, height);
    return;
  }
  SDL_DisplayMode wanted{};
  wanted.w = width;
  wanted.h = height;
  SDL_DisplayMode closest{};
  const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
  // SDL looks for a mode at least as large as the wanted one, so the result can be bigger than
  // asked; null means every mode is too small or the query failed.
  if (SDL_GetClosestDisplayMode(display, &wanted, &closest) == nullptr) {
    Log::Warning("DesktopHost: the display has no mode near ", width, " x ", height, "; staying in a window");
    SDL_SetWindowSize(m_window, width, height);
    return;
  }
  // The mode is chosen before the switch, so that full screen starts in it.
  SDL_SetWindowDisplayMode(m_window, &closest);
  SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN);
}

void DesktopHost::SetFullScreen(bool fullScreen) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(m_window, &width, &height);
  SetResolution(width, height, fullScreen);
}

// SDL_QUERY reads the cursor state without changing it.
bool DesktopHost::IsCursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void DesktopHost::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace engine
