// Draws a world: gathers its enabled cameras, key light, fog and mesh renderers into a draw
// list each frame, adds what the interface draws, and hands the list to the renderer. Models are
// built from their names once and kept for the renderer's lifetime.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class World;
class Transform;

class WorldRenderer {
 public:
  // Fills the interface's part of the list for a drawable area of the size in pixels.
  using UiSource = std::function<void(UiDrawList& ui, int width, int height)>;

  WorldRenderer(World& world, Renderer& renderer);

  // The list for one frame of a drawable area of the size in pixels: views in camera order,
  // every enabled mesh renderer on an active object, the light, the fog, the canvases and the
  // other interface sources.
  void BuildDrawList(DrawList& list, int width, int height);
  // Builds this frame's list and draws it.
  void Render(int width, int height);
  // More interface drawn over the canvases (a developer overlay, the viewer's label), in the
  // order the sources were added.
  void AddUiSource(UiSource source);
  // The mesh of a model or primitive by name, built and uploaded on first use; an unknown name
  // gives the box, with one log line per name.
  MeshHandle ModelMesh(std::string_view name);
  // The list most recently drawn by Render.
  const DrawList& LastDrawList() const { return m_list; }
  Renderer& GetRenderer() { return m_renderer; }

  // An object's model-to-world matrix, exact through rotated and scaled parents.
  static Matrix4 WorldMatrix(const Transform& transform);

 private:
  World& m_world;
  Renderer& m_renderer;
  std::map<std::string, MeshHandle, std::less<>> m_models;
  MaterialHandle m_litMaterial;
  MaterialHandle m_planMaterial;
  MaterialHandle m_glowMaterial;
  MaterialHandle m_screenMaterial;
  CanvasRenderer m_canvases;
  std::vector<UiSource> m_uiSources;
  DrawList m_list;
  bool m_noCameraReported = false;
};

}  // namespace engine
