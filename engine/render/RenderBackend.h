// The interface between the renderer and a GPU interface: OpenGL ES 3.0 / WebGL2, or the
// headless backend of tests. The renderer hands it resolved frames: every handle turned into the
// backend's own id, every draw sorted into its view, the interface tessellated.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderDesc.h"
#include "engine/render/RenderQuality.h"

namespace engine {

struct BackendDraw {
  std::uint32_t mesh = 0;
  std::uint32_t texture = 0;  // the picture laid over it: the renderer's white texture when it has none
  Matrix4 transform;
  Matrix4 normalTransform;  // inverse transpose of the transform, for normals
  Color color = Color::White();
  float emission = 0;
  float gridSpacing = 0;
  BlendMode blend = BlendMode::Opaque;
  bool unlit = false;
  bool doubleSided = false;
  bool castShadows = true;
  bool mirrored = false;  // a negative scale turns the winding round
};

// Draws of one mesh with the same face and blend state, drawn by one instanced GPU call: a run
// of `count` indices from `first` in a view's drawOrder (or the frame's shadowOrder).
struct DrawBatch {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct BackendView {
  ViewDesc desc;
  Matrix4 viewProjection;
  std::vector<std::uint32_t> opaque;       // indices into BackendFrame::draws, near to far
  std::vector<std::uint32_t> transparent;  // far to near
  // The opaque draws gathered by mesh (each batch where its nearest member stood), then the
  // see-through ones far to near, neighbours of one mesh sharing a batch.
  std::vector<std::uint32_t> drawOrder;
  std::vector<DrawBatch> batches;  // opaque batches first
  std::uint32_t opaqueBatchCount = 0;
};

// One corner of an interface triangle.
struct UiVertex {
  float x = 0;  // pixels from the bottom-left corner
  float y = 0;
  float u = 0;
  float v = 0;
  Color color = Color::White();
  float sdf = 0;  // > 0: a glyph from a distance-field atlas, with this coverage factor (see GlyphAtlas.h)
};

// A run of interface triangles with one texture and one clip rectangle.
struct UiBatch {
  std::uint32_t texture = 0;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  bool clipped = false;
  int clipX = 0;  // pixels, bottom-left origin
  int clipY = 0;
  int clipWidth = 0;
  int clipHeight = 0;
};

struct BackendFrame {
  int width = 0;  // the drawable area in pixels
  int height = 0;
  RenderQuality quality;
  LightDesc light;
  FogDesc fog;  // enabled only where the quality level has fog
  float time = 0;
  bool shadows = false;
  bool flat = false;  // see DrawList::flat
  int shadowMapSize = 0;        // texels along each side
  Matrix4 lightViewProjection;  // world to the shadow map's clip space
  std::vector<std::uint32_t> shadowOrder;  // the draws casting shadows, gathered by mesh
  std::vector<DrawBatch> shadowBatches;
  std::vector<BackendDraw> draws;
  std::vector<BackendView> views;
  std::vector<UiVertex> uiVertices;  // triangles, three vertices each
  std::vector<UiBatch> uiBatches;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // The backend's name for log lines ("OpenGL ES 3.0", "headless").
  virtual const char* Name() const = 0;
  // Uploads a mesh; 0 when the GPU refused it.
  virtual std::uint32_t CreateMesh(const MeshData& mesh) = 0;
  virtual void DestroyMesh(std::uint32_t mesh) = 0;
  // Uploads a texture whose description has its defaults filled in; 0 when refused.
  virtual std::uint32_t CreateTexture(const TextureDesc& desc) = 0;
  // Replaces every pixel of a texture of the same size and format.
  virtual void UpdateTexture(std::uint32_t texture, const TextureDesc& desc) = 0;
  virtual void DestroyTexture(std::uint32_t texture) = 0;
  // Makes the offscreen pictures that frames of this size, quality and shadow map size draw into,
  // so the GPU sets them up while the game does other work; a frame that needs others makes them.
  virtual void Prepare(int width, int height, const RenderQuality& quality, int shadowMapSize) = 0;
  // Draws the frame into the drawable area.
  virtual void Draw(const BackendFrame& frame) = 0;
  // The drawable area as last drawn; false when there is nothing to read (headless).
  virtual bool ReadPixels(Picture& image) = 0;
  // GPU errors raised since the last call, each logged once; 0 when there is no GPU.
  virtual int CheckErrors() = 0;
};

}  // namespace engine
