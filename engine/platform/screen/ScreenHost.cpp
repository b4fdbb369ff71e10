// The drawing half of the desktop and web hosts.
#include "engine/platform/screen/ScreenHost.h"

#include <utility>

#include "engine/platform/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// Ties the renderer, and the world renderer that draws through it, to the life of one GPU context:
// MakeRenderer builds both, DrawFrame uses them, and DropRenderer clears them so that MakeRenderer
// can run again.
ScreenHost::ScreenHost(World& world, RendererDesc desc) : Host(world), m_rendererDesc(std::move(desc)) {}

ScreenHost::~ScreenHost() { DropRenderer(); }

void ScreenHost::DrawWorld(WorldRenderer& renderer, int width, int height) {
  renderer.GetRenderer().SetQualityLevel(QualitySettings::GetQualityLevel());
  renderer.Render(width, height);
}

void ScreenHost::MakeRenderer(std::unique_ptr<RenderBackend> backend, int width, int height) {
  m_renderer = std::make_unique<Renderer>(std::move(backend), m_rendererDesc);
  m_worldRenderer = std::make_unique<WorldRenderer>(GetWorld(), *m_renderer);
  // Set before Prepare, which makes its pictures for the current level.
  m_renderer->SetQualityLevel(QualitySettings::GetQualityLevel());
  m_renderer->Prepare(width, height);
}

void ScreenHost::DropRenderer() {
  // Goes first, since it was built on the renderer released next.
  m_worldRenderer.reset();
  m_renderer.reset();
}

void ScreenHost::DrawFrame() {
  if (m_worldRenderer == nullptr) return;
  DrawWorld(*m_worldRenderer, DrawableWidth(), DrawableHeight());
}

}  // namespace engine
