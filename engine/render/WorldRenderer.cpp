// Gathering a world into a draw list.
#include "engine/render/WorldRenderer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

namespace engine {
namespace {

// The board's grid runs halfway between rows of nodes, which stand 2 units apart.
constexpr float kPlanGridSpacing = 2;

}  // namespace

// The materials are made once here and kept as handles, so BuildDrawList only picks one of them by
// a renderer's surface and creates none per frame.
WorldRenderer::WorldRenderer(World& world, Renderer& renderer)
    : m_world(world), m_renderer(renderer), m_canvases(renderer) {
  // It looks its components up by type, so they must be known even in a world that placed none.
  RegisterRenderTypes(TypeRegistry::Instance());
  // An empty description gives the lit surface whatever defaults MaterialDesc has; the other three
  // change only the fields set below.
  m_litMaterial = m_renderer.CreateMaterial({});
  MaterialDesc plan;
  plan.gridSpacing = kPlanGridSpacing;
  m_planMaterial = m_renderer.CreateMaterial(plan);
  MaterialDesc glow;
  glow.blend = BlendMode::Additive;
  glow.unlit = true;
  glow.doubleSided = true;
  m_glowMaterial = m_renderer.CreateMaterial(glow);
  MaterialDesc screen;
  screen.unlit = true;
  m_screenMaterial = m_renderer.CreateMaterial(screen);
}

// Walks from the object up to its root, putting each parent's matrix on the left so the child's
// own transform applies first. A child at x 1 under a parent at x 10 with scale 2 lands at 12.
// Multiplying whole matrices keeps the shear of a turned child under an unevenly scaled parent,
// which a position, rotation and scale could not hold.
Matrix4 WorldRenderer::WorldMatrix(const Transform& transform) {
  Matrix4 matrix = Matrix4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
  for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
    matrix = Matrix4::TRS(parent->LocalPosition(), parent->LocalRotation(), parent->LocalScale()) * matrix;
  }
  return matrix;
}

MeshHandle WorldRenderer::ModelMesh(std::string_view name) {
  const auto found = m_models.find(name);
  if (found != m_models.end()) return found->second;
  std::optional<MeshData> mesh = MeshLibrary::Instance().BuildMesh(name);
  if (!mesh) {
    Log::Warning("MeshRenderer: no model is named \"", name, "\"; drawing a box");
    mesh = BuildPrimitive("Box");
  }
  const MeshHandle handle = m_renderer.CreateMesh(*mesh);
  m_models.emplace(std::string(name), handle);
  return handle;
}

void WorldRenderer::AddUiSource(UiSource source) { m_uiSources.push_back(std::move(source)); }

void WorldRenderer::BuildDrawList(DrawList& list, int width, int height) {
  list.Clear();
  // A drawable area of zero height would divide by zero, so the aspect falls back to 1.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
  for (const Camera* camera : Camera::DrawOrder(m_world)) list.views.push_back(camera->Describe(aspect));
  // The flag is not reset when a camera appears, so this is logged at most once for each
  // WorldRenderer.
  if (list.views.empty() && !m_noCameraReported) {
    Log::Warning("WorldRenderer: no enabled camera; only the interface is drawn");
    m_noCameraReported = true;
  }
  // The first enabled light found wins; with none, the list keeps what Clear() left.
  for (const Light* light : m_world.FindComponents<Light>()) {
    if (!light->Enabled()) continue;
    list.light = light->Describe();
    break;
  }
  for (const Fog* fog : m_world.FindComponents<Fog>()) {
    if (!fog->Enabled()) continue;
    list.fog = fog->Describe();
    break;
  }
  for (const MeshRenderer* renderer : m_world.FindComponents<MeshRenderer>()) {
    if (!renderer->Enabled()) continue;
    MeshDraw draw;
    draw.mesh = ModelMesh(renderer->model);
    switch (renderer->surface) {
      case MeshSurface::Lit:
        draw.material = m_litMaterial;
        break;
      case MeshSurface::Plan:
        draw.material = m_planMaterial;
        break;
      case MeshSurface::Glow:
        draw.material = m_glowMaterial;
        break;
      case MeshSurface::Screen:
        draw.material = m_screenMaterial;
        break;
    }
    if (!renderer->texture.IsNone())
      draw.texture = m_canvases.PictureTexture(m_world, renderer->texture.path);
    draw.transform = WorldMatrix(renderer->GetTransform());
    draw.color = renderer->DrawColor();
    draw.emission = renderer->emission;
    draw.castShadows = renderer->castShadows;
    list.meshes.push_back(draw);
  }
  list.time = static_cast<float>(m_world.GetTime().GameTime());
  // Order is painting order: canvases go in first, so the added sources land on top of them.
  m_canvases.Draw(m_world, list.ui);
  for (const UiSource& source : m_uiSources) source(list.ui, width, height);
}

void WorldRenderer::Render(int width, int height) {
  // The same list is refilled each frame, so what LastDrawList() refers to changes with the next
  // call.
  BuildDrawList(m_list, width, height);
  m_renderer.Render(m_list, width, height);
}

}  // namespace engine
