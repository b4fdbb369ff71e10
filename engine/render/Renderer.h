// The renderer: meshes, textures and materials behind generation-checked handles, the quality
// level, text, and drawing a frame's draw list through one backend (OpenGL ES 3.0 / WebGL2, or
// headless). It needs no window: the host makes the GPU context current before creating it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/HandlePool.h"
#include "engine/render/MeshData.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderDesc.h"
#include "engine/render/RenderQuality.h"

namespace engine {

// What the last frame cost and what went wrong in it.
struct FrameStats {
  int views = 0;
  int draws = 0;         // meshes drawn, summed over the views
  int batches = 0;       // GPU draw calls of those meshes, summed over the views
  int shadowBatches = 0;  // GPU draw calls of the shadow map
  int triangles = 0;     // summed over the views
  int skippedDraws = 0;  // draws whose mesh handle was none or stale
  int uiVertices = 0;
  int missingGlyphs = 0;  // characters the font lacks, drawn as its replacement glyph
  int gpuErrors = 0;      // counted only with RendererDesc::debugChecks
};

class Renderer {
 public:
  static constexpr float kDefaultFontSize = 20;

  // A renderer drawing through the backend; the GPU context, if any, must be current.
  Renderer(std::unique_ptr<RenderBackend> backend, RendererDesc desc = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Uploads a mesh; none, with a log line, for an empty mesh or one the GPU refuses.
  MeshHandle CreateMesh(const MeshData& mesh);
  void DestroyMesh(MeshHandle mesh);
  bool IsValid(MeshHandle mesh) const { return m_meshes.Get(mesh) != nullptr; }
  // The mesh's bounds in its own space; empty for a stale handle.
  Bounds MeshBounds(MeshHandle mesh) const;

  // Uploads a texture; none, with a log line, when the pixels do not fit the size.
  TextureHandle CreateTexture(const TextureDesc& desc);
  // Replaces the pixels of a texture (same size and format); false, with a log line, otherwise.
  bool UpdateTexture(TextureHandle texture, const TextureDesc& desc);
  void DestroyTexture(TextureHandle texture);
  bool IsValid(TextureHandle texture) const { return m_textures.Get(texture) != nullptr; }
  // The picture in a PNG file (relative to RendererDesc::dataFolder; ".png" is added to a name
  // without it), read once and kept; none, with one log line, when it cannot be read.
  TextureHandle LoadTexture(const std::string& path);
  // A texture kept under a name whose pixels change (a playing video's picture): made on first use,
  // its pixels replaced whenever `version` differs from the last one given (a new size remakes it).
  TextureHandle StreamTexture(const std::string& name, const TextureDesc& desc, std::uint64_t version);

  MaterialHandle CreateMaterial(const MaterialDesc& desc);
  // The material's description; the default one for a stale handle.
  MaterialDesc GetMaterial(MaterialHandle material) const;
  // Changes the colour of a material: every draw using it changes with it.
  void SetMaterialColor(MaterialHandle material, Color color);
  void DestroyMaterial(MaterialHandle material);
  bool IsValid(MaterialHandle material) const { return m_materials.Get(material) != nullptr; }

  // The quality level in use (see RenderQuality); an index outside the list is limited to it.
  void SetQualityLevel(int level);
  int QualityLevel() const { return m_qualityLevel; }
  const RenderQuality& Quality() const { return RenderQuality::Level(m_qualityLevel); }

  // Has the backend make, at once, what frames of the size in pixels at the quality in use draw
  // into, so the GPU's work overlaps the loading that comes before the first frame.
  void Prepare(int width, int height);
  // Draws the list into a drawable area of the size in pixels.
  void Render(const DrawList& list, int width, int height);
  const FrameStats& LastFrameStats() const { return m_stats; }
  // The last frame drawn; none when the backend has no picture (headless).
  std::optional<Picture> ReadPixels();
  // Reads the last frame and writes it as a PNG file; false, with a log line, when it cannot.
  bool SaveScreenshot(const std::string& path);

  // Text laid out as Render lays out a text run, glyph quads in pixels from the box's top-left
  // corner; the font's glyphs are added to its atlas. Empty when the font could not be loaded.
  TextLayout LayoutText(const UiText& text);
  // The font a text run is drawn in, or none when its file could not be read (the text is then
  // left out, with one log line).
  const Font* GetFont(const UiText& text);

  RenderBackend& Backend() { return *m_backend; }

 private:
  struct MeshRecord {
    std::uint32_t id = 0;
    Bounds bounds;
    int triangles = 0;
  };
  struct TextureRecord {
    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
  };
  struct StreamSlot {
    TextureHandle texture;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
  };
  struct FontSlot {
    std::unique_ptr<Font> font;  // on the heap: the atlas keeps a pointer to it
    std::unique_ptr<GlyphAtlas> atlas;
    TextureHandle texture;
    std::uint32_t uploadedVersion = 0;
    bool loadTried = false;
  };

  void ResolveDraws(const DrawList& list, BackendFrame& frame);
  void SortIntoViews(const DrawList& list, BackendFrame& frame);
  void BatchView(const BackendFrame& frame, BackendView& view);
  void FitShadow(BackendFrame& frame) const;
  void BatchShadowCasters(BackendFrame& frame);
  // False for a draw whose shadow could fall on nothing: every other opaque draw lies above it.
  bool CastsVisibleShadow(const BackendFrame& frame, std::uint32_t draw) const;
  void TessellateUi(const UiDrawList& ui, BackendFrame& frame);
  void AddTextVertices(const UiText& text, BackendFrame& frame, std::uint32_t& texture);
  FontSlot* Slot(const UiText& text);
  void UploadAtlases();

  std::unique_ptr<RenderBackend> m_backend;
  RendererDesc m_desc;
  HandlePool<MeshHandle, MeshRecord> m_meshes;
  HandlePool<TextureHandle, TextureRecord> m_textures;
  HandlePool<MaterialHandle, MaterialDesc> m_materials;
  TextureHandle m_whiteTexture;
  std::map<std::string, FontSlot> m_fonts;                // by font file
  std::map<std::string, TextureHandle> m_loadedTextures;  // by the path asked for; none when unreadable
  std::map<std::string, StreamSlot> m_streamTextures;     // by name
  std::vector<Bounds> m_drawBounds;                       // world bounds of this frame's draws, by draw index
  std::vector<int> m_drawTriangles;                       // and their triangle counts
  std::vector<std::uint32_t> m_drawGroups;                // scratch: each draw's batch while batching
  std::vector<std::uint32_t> m_shadowCasters;             // scratch: this frame's shadow-casting draws
  int m_qualityLevel = 0;
  FrameStats m_stats;
  BackendFrame m_frame;  // kept between frames so its storage is reused
};

}  // namespace engine
