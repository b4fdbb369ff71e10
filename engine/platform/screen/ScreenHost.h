// A host that draws: the desktop window and the browser page. It holds the renderer on its GPU
// context and draws each frame's picture at the quality level the settings chose, the one place a
// frame applies the quality.
#pragma once

#include <memory>

#include "engine/platform/Host.h"
#include "engine/render/RenderDesc.h"

namespace engine {

class RenderBackend;
class Renderer;
class WorldRenderer;

class ScreenHost : public Host {
 public:
  ~ScreenHost() override;

  // Draws the world through the renderer into a picture of the size in pixels, at the quality
  // level the settings chose.
  static void DrawWorld(WorldRenderer& renderer, int width, int height);

 protected:
  ScreenHost(World& world, RendererDesc desc);

  // Makes the renderer on a GPU context's backend, and at once the offscreen pictures of frames of
  // the size at the settings' quality (while the game loads its level).
  void MakeRenderer(std::unique_ptr<RenderBackend> backend, int width, int height);
  // Lets the renderer go (before its context, or after the context was lost with its GPU objects).
  void DropRenderer();
  // Draws the world into the drawable area; nothing while there is no renderer.
  void DrawFrame();

  Renderer* FrameRenderer() const { return m_renderer.get(); }
  WorldRenderer* FrameWorldRenderer() const { return m_worldRenderer.get(); }

 private:
  RendererDesc m_rendererDesc;
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<WorldRenderer> m_worldRenderer;
};

}  // namespace engine
