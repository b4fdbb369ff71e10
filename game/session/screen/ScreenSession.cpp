// The session's dressing and drawing for a screen.
#include "game/session/screen/ScreenSession.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Host.h"
#include "engine/render/RenderTypes.h"
#include "game/session/screen/BoardPresenter.h"

namespace game {
namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

float AspectOf(int width, int height) {
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

}  // namespace

ScreenSession::ScreenSession(GameSessionDesc desc)
    : GameSession(std::move(desc)), m_aspect(AspectOf(kDefaultWidth, kDefaultHeight)) {
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  // After the scene manager's activation at the end of the frame, so a new level is dressed before
  // it is first drawn. The world is the base's: it goes with this object.
  GetWorld().AddSystem(engine::FrameSlot::EndOfFrame,
                       [this] { BoardPresenter::Present(GetWorld(), m_aspect); });
}

void ScreenSession::SetPictureSize(int width, int height) { m_aspect = AspectOf(width, height); }

void ScreenSession::StepFor(const engine::Host& host, float seconds) {
  SetPictureSize(host.DrawableWidth(), host.DrawableHeight());
  Step(seconds);
}

}  // namespace game
