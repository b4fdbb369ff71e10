// The game's session driven by a desktop window.
#include "apps/sidestep/GameWindow.h"

#include "game/session/screen/ScreenSession.h"

namespace sidestep {

std::unique_ptr<GameWindow> GameWindow::Open(game::ScreenSession& session,
                                             const engine::DesktopHostDesc& desc) {
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(session.GetWorld(), desc);
  if (host == nullptr) return nullptr;
  return std::unique_ptr<GameWindow>(new GameWindow(session, std::move(host)));
}

GameWindow::GameWindow(game::ScreenSession& session, std::unique_ptr<engine::DesktopHost> host)
    : m_session(session), m_host(std::move(host)) {
  // The host draws after the body: a level the flow opens here is stepped, and so dressed, first.
  m_host->SetFrameBody([this](float seconds) {
    if (m_beforeStep) m_beforeStep(seconds);
    if (m_stepping) {
      m_session.StepFor(*m_host, seconds);
    } else {
      m_session.SetPictureSize(m_host->DrawableWidth(), m_host->DrawableHeight());
    }
  });
  // A level loaded before the first frame is framed for the window, not for the default picture.
  m_session.SetPictureSize(m_host->DrawableWidth(), m_host->DrawableHeight());
}

}  // namespace sidestep
