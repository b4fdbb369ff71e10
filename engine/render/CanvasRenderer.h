// Draws the interface's canvases: every root screen canvas in drawing order (ascending sorting
// order, scene order among equals), each graphic as its last layout pass placed it: images as
// quads of their picture or colour, labels as text runs at the canvas's scale, clipped by masks.
#pragma once

#include <string>

#include "engine/render/RenderHandle.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Renderer;
class World;
struct CanvasItem;

class CanvasRenderer {
 public:
  explicit CanvasRenderer(Renderer& renderer) : m_renderer(renderer) {}

  // Adds every screen canvas of the world to the list. World-space canvases (labels standing in
  // the scene) are not drawn yet.
  void Draw(const World& world, UiDrawList& ui);
  // The picture of a name: the world's playing video under that target name (none until its first
  // picture), else the PNG file's.
  TextureHandle PictureTexture(const World& world, const std::string& name) const;

 private:
  void DrawItem(const CanvasItem& item, UiDrawList& ui);

  Renderer& m_renderer;
  const World* m_world = nullptr;  // the world being drawn, during Draw
};

}  // namespace engine
