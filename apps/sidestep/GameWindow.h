// The game's session in a desktop window, as the sidestep program runs it: the window's host steps
// and draws the session each frame, and levels are framed for the window's drawable area. The
// window test and the benchmarks open the game the same way.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/desktop/DesktopHost.h"

namespace game {
class ScreenSession;
}  // namespace game

namespace sidestep {

class GameWindow {
 public:
  // Opens a window on the session; none when the system gives no window or GPU context (the host
  // logs why). The session must outlive the window.
  static std::unique_ptr<GameWindow> Open(game::ScreenSession& session, const engine::DesktopHostDesc& desc);

  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Called in each frame before the step, with the frame's seconds.
  void SetBeforeStep(std::function<void(float seconds)> beforeStep) { m_beforeStep = std::move(beforeStep); }
  // Whether a frame steps the world before drawing it (the default); when not, frames draw the
  // world as it stands.
  void SetStepping(bool stepping) { m_stepping = stepping; }

  engine::DesktopHost& Host() { return *m_host; }

 private:
  GameWindow(game::ScreenSession& session, std::unique_ptr<engine::DesktopHost> host);

  game::ScreenSession& m_session;
  std::unique_ptr<engine::DesktopHost> m_host;
  std::function<void(float)> m_beforeStep;
  bool m_stepping = true;
};

}  // namespace sidestep
