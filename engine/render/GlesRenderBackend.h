// The OpenGL ES 3.0 backend, on the subset WebGL2 also has, so the web build uses it unchanged.
//
// A frame: the key light's shadow map (on "High"), then every view into an offscreen picture at
// the quality level's resolution scale (multisampled where the level anti-aliases), resolved and
// scaled to the drawable area, then the interface on top at full resolution. A multisampled
// picture at full resolution resolves straight into the window, which is then darkened towards
// its corners in place: one pass fewer than resolving into a texture and drawing that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/GlesProgram.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// What the scene shader takes per drawn mesh, as instanced vertex attributes (locations 4 to 12).
struct GlesInstance {
  float model[16];
  float normal[9];  // the normal matrix's upper 3 x 3, by columns
  float color[4];
  float material[4];  // emission, unlit, grid spacing, additive
};

class GlesRenderBackend : public RenderBackend {
 public:
  // Needs a current OpenGL ES 3.0 or WebGL2 context; none, with a log line, when the shaders fail.
  static std::unique_ptr<GlesRenderBackend> Create();
  ~GlesRenderBackend() override;

  const char* Name() const override { return "OpenGL ES 3.0"; }
  std::uint32_t CreateMesh(const MeshData& mesh) override;
  void DestroyMesh(std::uint32_t mesh) override;
  std::uint32_t CreateTexture(const TextureDesc& desc) override;
  void UpdateTexture(std::uint32_t texture, const TextureDesc& desc) override;
  void DestroyTexture(std::uint32_t texture) override;
  void Prepare(int width, int height, const RenderQuality& quality, int shadowMapSize) override;
  void Draw(const BackendFrame& frame) override;
  bool ReadPixels(Picture& image) override;
  int CheckErrors() override;

 private:
  struct GpuMesh {
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    int indexCount = 0;
  };
  struct GpuTexture {
    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    bool singleChannel = false;
  };
  // The offscreen picture of the scene: multisampled colour and depth when anti-aliasing, and
  // the plain texture it resolves into, which the present pass scales onto the screen.
  struct SceneTarget {
    int width = 0;
    int height = 0;
    int samples = 0;
    std::uint32_t multisampleFramebuffer = 0;
    std::uint32_t multisampleColor = 0;
    std::uint32_t multisampleDepth = 0;
    std::uint32_t framebuffer = 0;
    std::uint32_t colorTexture = 0;
    std::uint32_t depth = 0;
  };

  struct GlesPrograms {
    GlesProgram scene;
    GlesProgram shadowedScene;
    GlesProgram flatScene;
    GlesProgram shadow;
    GlesProgram present;
    GlesProgram plainPresent;  // without the darkened corners, for a flat frame
    GlesProgram vignette;
    GlesProgram ui;
  };

  explicit GlesRenderBackend(GlesPrograms programs);

  // The offscreen picture's size for a drawable area at the quality's resolution scale.
  static int ScaledSize(int size, const RenderQuality& quality);
  // Makes the offscreen picture and the shadow map when their size changed; their completeness is
  // checked when first drawn into, so that making them does not wait for the GPU.
  void EnsureSceneTarget(int width, int height, int samples);
  void ReleaseSceneTarget();
  void EnsureShadowMap(int size);
  // Logs an offscreen picture or shadow map made since the last look that the GPU cannot draw into.
  void CheckNewTargets();
  void DrawShadowMap(const BackendFrame& frame);
  // Every draw's instance attributes, for the shadow map and then each view, in one buffer.
  void UploadInstances(const BackendFrame& frame);
  void DrawView(const BackendFrame& frame, std::size_t viewIndex, GlesProgram& program);
  // Culls the draw's back faces, unless it is double-sided.
  void SetFaces(const BackendDraw& draw);
  void BindDrawTexture(const BackendDraw& draw);
  // One instanced call: `count` copies of the draw's mesh, with the instances from `firstInstance`.
  void DrawInstances(const BackendDraw& draw, std::uint32_t firstInstance, std::uint32_t count);
  void SetFrameUniforms(const BackendFrame& frame, GlesProgram& program);
  void Present(const BackendFrame& frame);
  // Resolves the multisampled picture into the window and darkens its corners; false, with
  // nothing drawn, when the window cannot take the resolve (a colour format of its own).
  bool ResolveIntoWindow(const BackendFrame& frame);
  void DrawUi(const BackendFrame& frame);

  GlesProgram m_sceneProgram;
  GlesProgram m_shadowedSceneProgram;
  GlesProgram m_flatSceneProgram;
  GlesProgram m_shadowProgram;
  GlesProgram m_presentProgram;
  GlesProgram m_plainPresentProgram;
  GlesProgram m_vignetteProgram;
  GlesProgram m_uiProgram;
  // By id - 1; a slot with no GPU object is free. The renderer checks handles before they get here.
  std::vector<GpuMesh> m_meshes;
  std::vector<GpuTexture> m_textures;
  SceneTarget m_target;
  bool m_targetUnchecked = false;
  bool m_shadowMapUnchecked = false;
  std::uint32_t m_shadowFramebuffer = 0;
  std::uint32_t m_shadowTexture = 0;
  int m_shadowSize = 0;
  std::uint32_t m_emptyVertexArray = 0;  // the present pass makes its triangle from gl_VertexID
  std::uint32_t m_uiVertexArray = 0;
  std::uint32_t m_uiVertexBuffer = 0;
  std::uint32_t m_instanceBuffer = 0;
  std::vector<GlesInstance> m_instances;               // this frame's, kept so their storage is reused
  std::vector<std::uint32_t> m_viewInstanceBase;  // where each view's instances start
  int m_maxSamples = 0;
  std::uint32_t m_colorFormat = 0;  // the offscreen picture's: the window's own
  bool m_windowResolveTried = false;  // the first resolve into the window checks it is allowed
  bool m_windowResolve = true;
  int m_pendingErrors = 0;  // logged before that check, counted at the next CheckErrors
  int m_lastWidth = 0;
  int m_lastHeight = 0;
};

}  // namespace engine
