// Handles, quality, text and frame assembly; the backend does the GPU's part.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// An opaque material whose combined alpha falls below this is drawn blended instead. The small gap
// under 1 keeps rounding in multiplied tints from moving solid meshes into the sorted, blended
// pass.
constexpr float kOpaqueAlpha = 0.999f;
constexpr float kShadowDepthMargin = 1.0f;  // world units before and behind the scene in the shadow map
// How far (world units) a piece may dip into the ground it stands on and still count as above it.
constexpr float kShadowGroundTolerance = 0.01f;

// The texture size checks rest on this: a 4 x 2 picture takes 8 bytes as R8 and 32 in the other
// format.
std::size_t BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The determinant of the transform's rotation and scale: negative for a mirror image.
float Determinant3(const Matrix4& m) {
  // Expanded along the first row; the translation column plays no part. A scale of (-1, 1, 1)
  // gives -1, while mirroring two axes gives +1, which is a plain rotation and needs no special
  // treatment.
  return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
         m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
         m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

Font::WarnSink LogWarnings() {
  return [](std::string_view message) { Log::Warning(message); };
}

// Appends the two triangles of an axis-aligned quad, top-left first.
void AddQuadVertices(std::vector<UiVertex>& out, float left, float bottom, float right, float top, float u0,
                     float v0, float u1, float v1, Color color, float sdf) {
  // Screen y grows upwards but v grows down the picture, so v0 goes with the top edge and v1 with
  // the bottom.
  const UiVertex topLeft{left, top, u0, v0, color, sdf};
  const UiVertex topRight{right, top, u1, v0, color, sdf};
  const UiVertex bottomLeft{left, bottom, u0, v1, color, sdf};
  const UiVertex bottomRight{right, bottom, u1, v1, color, sdf};
  // Both triangles run counter-clockwise with y up, so they face the same way.
  out.insert(out.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
}

// Appends the two triangles of a quad given by its corners: lower left, upper left, upper right,
// lower right.
void AddCornerVertices(std::vector<UiVertex>& out, const std::array<Vector2, 4>& corners,
                       const ScreenRect& uv, Color color) {
  // The corners may form any quadrilateral, so the positions are taken as given and only the
  // picture coordinates come from the rectangle. A zero sdf sets these vertices apart from text,
  // which carries a positive value.
  const UiVertex lowerLeft{corners[0].x, corners[0].y, uv.x, uv.Top(), color, 0};
  const UiVertex upperLeft{corners[1].x, corners[1].y, uv.x, uv.y, color, 0};
  const UiVertex upperRight{corners[2].x, corners[2].y, uv.Right(), uv.y, color, 0};
  const UiVertex lowerRight{corners[3].x, corners[3].y, uv.Right(), uv.Top(), color, 0};
  out.insert(out.end(), {upperLeft, lowerLeft, lowerRight, upperLeft, lowerRight, upperRight});
}

// Draws one instanced GPU call can take together: the same mesh, picture, faces and blending.
bool SameBatch(const BackendDraw& a, const BackendDraw& b) {
  // Transform, colour, emission, grid spacing and the unlit flag are not compared, so they may
  // differ within one batch. Mirroring is compared because it reverses the winding of the
  // triangles. As this is plain equality of fields, matching one member of a batch means matching
  // them all.
  return a.mesh == b.mesh && a.texture == b.texture && a.blend == b.blend && a.doubleSided == b.doubleSided &&
         a.mirrored == b.mirrored;
}

// Appends the draws of `order` to `out` in batches of draws that `joins` allows together: with
// `gather`, every such draw joins the batch where the first of them stands (for opaque draws,
// whose order only speeds the depth test up); without, only neighbours do (blended draws keep
// their order). `groups` is scratch space.
template <class Joins>
void AppendBatches(const std::vector<std::uint32_t>& order, bool gather, Joins joins,
                   std::vector<std::uint32_t>& out, std::vector<DrawBatch>& batches,
                   std::vector<std::uint32_t>& groups) {
  // `out` and `batches` may already hold an earlier group, so positions start from here and only
  // batches from `firstBatch` on belong to this call.
  const auto base = static_cast<std::uint32_t>(out.size());
  const std::size_t firstBatch = batches.size();
  if (!gather) {
    for (const std::uint32_t index : order) {
      const auto position = static_cast<std::uint32_t>(out.size());
      // The size check keeps the first draw from joining a batch of the earlier group, and also
      // ensures `out` is not empty when its back is read. Draws of kinds A A B A become batches of
      // 2, 1 and 1.
      if (batches.size() > firstBatch && joins(out.back(), index)) {
        ++batches.back().count;
      } else {
        batches.push_back({position, 1});
      }
      out.push_back(index);
    }
    return;
  }
  // Gathering works like a counting sort: find each draw's group, turn the counts into start
  // positions, then place the draws. With base 0, kinds A B A C get groups 0 1 0 2, counts 2 1 1
  // and starts 0 2 3, and come out as A A B C.
  std::vector<std::uint32_t> leaders;  // the first draw of each batch
  groups.clear();
  for (const std::uint32_t index : order) {
    // Comparing with the leader alone is enough only while `joins` is an equivalence. The search
    // is linear, so its cost grows with draws times distinct batches.
    std::size_t group = 0;
    while (group < leaders.size() && !joins(leaders[group], index)) ++group;
    if (group == leaders.size()) {
      leaders.push_back(index);
      // The start position stays a placeholder until all the counts are known.
      batches.push_back({0, 0});
    }
    ++batches[firstBatch + group].count;
    groups.push_back(static_cast<std::uint32_t>(group));
  }
  std::uint32_t next = base;
  for (std::size_t b = firstBatch; b < batches.size(); ++b) {
    batches[b].first = next;
    next += batches[b].count;
  }
  out.resize(next);
  // Counts how many draws each group has placed so far. Walking `order` from the front keeps the
  // draws within a batch in their given order.
  std::vector<std::uint32_t> filled(leaders.size(), 0);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::uint32_t group = groups[i];
    out[batches[firstBatch + group].first + filled[group]++] = order[i];
  }
}

}  // namespace

// The backend must not be null: the body already uploads a texture through it. Quality starts at
// the last level in the list.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend, RendererDesc desc)
    : m_backend(std::move(backend)),
      m_desc(std::move(desc)),
      m_qualityLevel(RenderQuality::LevelCount() - 1) {
  if (m_desc.shadowMapSize <= 0) m_desc.shadowMapSize = 2048;
  // An empty description becomes a single texel in CreateTexture. Draws and UI quads without a
  // usable texture fall back to it, so they need no separate path.
  m_whiteTexture = CreateTexture({});
}

// The body runs before any member is destroyed, so the backend is still there to free what the
// pools list. Materials own nothing in the backend and need no step here.
Renderer::~Renderer() {
  m_meshes.ForEach([this](MeshHandle, MeshRecord& record) { m_backend->DestroyMesh(record.id); });
  m_textures.ForEach([this](TextureHandle, TextureRecord& record) { m_backend->DestroyTexture(record.id); });
}

MeshHandle Renderer::CreateMesh(const MeshData& mesh) {
  if (mesh.vertices.empty() || mesh.indices.empty()) {
    Log::Warning("Renderer: an empty mesh was not uploaded");
    return {};
  }
  // An id of 0 is the backend's way of refusing, here and for textures, so no record ever holds
  // it.
  const std::uint32_t id = m_backend->CreateMesh(mesh);
  if (id == 0) {
    Log::Warning("Renderer: the ", m_backend->Name(), " backend refused a mesh of ", mesh.vertices.size(),
                 " vertices");
    return {};
  }
  // Bounds supplied with the mesh are taken as they are, and computed from the vertices only when
  // empty. Sorting and shadow fitting depend on them, so supplied bounds must enclose the mesh.
  Bounds bounds = mesh.bounds;
  if (bounds.IsEmpty()) {
    for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
  }
  return m_meshes.Acquire({id, bounds, static_cast<int>(mesh.TriangleCount())});
}

void Renderer::DestroyMesh(MeshHandle mesh) {
  const MeshRecord* record = m_meshes.Get(mesh);
  if (record == nullptr) {
    Log::Warning("Renderer: DestroyMesh with a stale or empty handle; nothing destroyed");
    return;
  }
  // The id is read through a pointer into the pool, so the backend object goes first and the
  // record is released after.
  m_backend->DestroyMesh(record->id);
  m_meshes.Release(mesh);
}

Bounds Renderer::MeshBounds(MeshHandle mesh) const {
  const MeshRecord* record = m_meshes.Get(mesh);
  return record != nullptr ? record->bounds : Bounds{};
}

TextureHandle Renderer::CreateTexture(const TextureDesc& desc) {
  TextureDesc filled = desc;
  std::vector<std::uint8_t> blank;
  // Only 0 x 0 without pixels means "one texel"; a size such as 0 x 5 is still refused below.
  if (filled.width == 0 && filled.height == 0 && filled.pixels.empty()) filled.width = filled.height = 1;
  // Negative sizes are raised to 0 before the conversion, since -1 as an unsigned size would be
  // enormous.
  const std::size_t size = static_cast<std::size_t>(std::max(filled.width, 0)) *
                           static_cast<std::size_t>(std::max(filled.height, 0)) *
                           BytesPerPixel(filled.format);
  if (filled.width <= 0 || filled.height <= 0 || (!filled.pixels.empty() && filled.pixels.size() != size)) {
    Log::Warning("Renderer: a texture of ", filled.width, " x ", filled.height, " with ",
                 filled.pixels.size(), " bytes of pixels was not made");
    return {};
  }
  // Without pixels, an Rgba8 texture starts opaque white and an R8 one starts at zero. `blank` is
  // declared at the top of the function so that it lives past the backend call.
  if (filled.pixels.empty()) {
    blank.assign(size, filled.format == TextureFormat::Rgba8 ? 0xFF : 0);
    filled.pixels = blank;
  }
  const std::uint32_t id = m_backend->CreateTexture(filled);
  if (id == 0) {
    Log::Warning("Renderer: the ", m_backend->Name(), " backend refused a texture of ", filled.width, " x ",
                 filled.height);
    return {};
  }
  return m_textures.Acquire({id, filled.width, filled.height, filled.format});
}

bool Renderer::UpdateTexture(TextureHandle texture, const TextureDesc& desc) {
  const TextureRecord* record = m_textures.Get(texture);
  if (record == nullptr) {
    Log::Warning("Renderer: UpdateTexture with a stale or empty handle");
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(record->width) *
                           static_cast<std::size_t>(record->height) * BytesPerPixel(record->format);
  // Unlike CreateTexture, this refuses empty pixels: a stored texture has a positive size, so 0
  // bytes never match.
  if (desc.width != record->width || desc.height != record->height || desc.format != record->format ||
      desc.pixels.size() != size) {
    Log::Warning("Renderer: UpdateTexture with pixels of another size or format than the texture's");
    return false;
  }
  m_backend->UpdateTexture(record->id, desc);
  return true;
}

void Renderer::DestroyTexture(TextureHandle texture) {
  const TextureRecord* record = m_textures.Get(texture);
  if (record == nullptr) {
    Log::Warning("Renderer: DestroyTexture with a stale or empty handle; nothing destroyed");
    return;
  }
  m_backend->DestroyTexture(record->id);
  m_textures.Release(texture);
}

// Materials live only in this pool. ResolveDraws reads them afresh each frame, which is why
// changing one needs no call to the backend.
MaterialHandle Renderer::CreateMaterial(const MaterialDesc& desc) { return m_materials.Acquire(desc); }

// Returns a copy, so editing the result leaves the stored material alone.
MaterialDesc Renderer::GetMaterial(MaterialHandle material) const {
  const MaterialDesc* desc = m_materials.Get(material);
  return desc != nullptr ? *desc : MaterialDesc{};
}

void Renderer::SetMaterialColor(MaterialHandle material, Color color) {
  MaterialDesc* desc = m_materials.Get(material);
  if (desc == nullptr) {
    Log::Warning("Renderer: SetMaterialColor with a stale or empty handle");
    return;
  }
  desc->color = color;
}

void Renderer::DestroyMaterial(MaterialHandle material) {
  if (!m_materials.Release(material)) {
    Log::Warning("Renderer: DestroyMaterial with a stale or empty handle; nothing destroyed");
  }
}

void Renderer::SetQualityLevel(int level) {
  const int last = RenderQuality::LevelCount() - 1;
  if (level < 0 || level > last) {
    // With three levels, -1 becomes 0 and 7 becomes 2. Quality() indexes the list with the stored
    // value, so it must stay within range.
    const int limited = std::clamp(level, 0, last);
    Log::Warning("Renderer: quality level ", level, " is not one of the ", RenderQuality::LevelCount(),
                 " levels; using ", limited, " (", RenderQuality::Level(limited).name, ")");
    level = limited;
  }
  m_qualityLevel = level;
}

void Renderer::Prepare(int width, int height) {
  // The size is limited just as in Render, so a window of 0 x 0 is prepared as the 1 x 1 that a
  // frame would use.
  m_backend->Prepare(std::max(width, 1), std::max(height, 1), Quality(), m_desc.shadowMapSize);
}

// The order of steps matters. ResolveDraws fills the draws that the sorting, shadow and batching
// steps index. FitShadow may switch shadows off, which BatchShadowCasters must see. Laying out
// text adds glyphs to the atlases, so these are uploaded after TessellateUi and before the backend
// draws.
void Renderer::Render(const DrawList& list, int width, int height) {
  m_stats = FrameStats{};
  BackendFrame& frame = m_frame;
  frame.width = std::max(width, 1);
  frame.height = std::max(height, 1);
  frame.quality = Quality();
  frame.light = list.light;
  const Vector3 direction = list.light.direction.Normalized();
  // A direction without length cannot aim the shadow map, so the default light's direction stands
  // in for it.
  frame.light.direction = direction == Vector3::Zero() ? LightDesc{}.direction.Normalized() : direction;
  frame.fog = list.fog;
  // Fog needs a range of some width: with start and end both 10 there is nothing to fade across,
  // so it is turned off.
  frame.fog.enabled = list.fog.enabled && frame.quality.fog && list.fog.end > list.fog.start && !list.flat;
  frame.time = list.time;
  frame.flat = list.flat;
  ResolveDraws(list, frame);
  SortIntoViews(list, frame);
  frame.shadows = frame.quality.shadows && !frame.views.empty() && !list.flat;
  frame.shadowMapSize = m_desc.shadowMapSize;
  if (frame.shadows) FitShadow(frame);
  BatchShadowCasters(frame);
  TessellateUi(list.ui, frame);
  UploadAtlases();
  m_backend->Draw(frame);
  if (m_desc.debugChecks) m_stats.gpuErrors = m_backend->CheckErrors();
}

// Turns handles into backend ids and merges each draw with its material. A draw's index in
// `frame.draws` also indexes `m_drawBounds` and `m_drawTriangles`, so the three must grow
// together.
void Renderer::ResolveDraws(const DrawList& list, BackendFrame& frame) {
  static const MaterialDesc kDefaultMaterial;
  frame.draws.clear();
  m_drawBounds.clear();
  m_drawTriangles.clear();
  for (const MeshDraw& draw : list.meshes) {
    const MeshRecord* mesh = m_meshes.Get(draw.mesh);
    if (mesh == nullptr) {
      ++m_stats.skippedDraws;
      continue;
    }
    const MaterialDesc* material = m_materials.Get(draw.material);
    if (material == nullptr) material = &kDefaultMaterial;
    BackendDraw out;
    out.mesh = mesh->id;
    // A stale picture (a video that stopped) leaves the mesh plain rather than unseen.
    const TextureRecord* texture = m_textures.Get(draw.texture);
    if (texture == nullptr) texture = m_textures.Get(m_whiteTexture);
    // Id 0 is left only when even the fallback texture does not exist.
    out.texture = texture != nullptr ? texture->id : 0;
    out.transform = draw.transform;
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling: a
    // scale of (2, 1, 1) multiplies normals by (0.5, 1, 1).
    out.normalTransform = draw.transform.Inverse().Transposed();
    out.color = Multiply(material->color, draw.color);
    out.blend = material->blend;
    // Lets an opaque mesh be faded through its draw colour: material alpha 1 times draw alpha 0.5
    // gives 0.5, so it is blended and sorted with the transparent draws.
    if (out.blend == BlendMode::Opaque && out.color.a < kOpaqueAlpha) out.blend = BlendMode::Alpha;
    // Additive draws are kept at zero alpha. This comes before any list is extended, so skipping
    // leaves the indices aligned, and it also applies to flat frames.
    if (out.blend != BlendMode::Additive && out.color.a <= 0) continue;  // faded out completely
    out.emission = material->emission + draw.emission;
    out.gridSpacing = material->gridSpacing;
    out.unlit = material->unlit;
    out.doubleSided = material->doubleSided;
    // Uses the blend mode after the fade check, so a mesh stops casting a shadow as soon as its
    // alpha drops below kOpaqueAlpha.
    out.castShadows = draw.castShadows && out.blend == BlendMode::Opaque;
    out.mirrored = Determinant3(draw.transform) < 0;
    if (list.flat) {
      // The draw's own colour, solid, whatever its material makes of it.
      out.color = {draw.color.r, draw.color.g, draw.color.b, 1};
      // Opaque blending puts every remaining draw of a flat frame through the depth-tested,
      // front-to-back list. Render has shadows off for such frames, so `castShadows` no longer
      // matters.
      out.blend = BlendMode::Opaque;
    }
    frame.draws.push_back(out);
    m_drawBounds.push_back(mesh->bounds.Transformed(draw.transform));
    m_drawTriangles.push_back(mesh->triangles);
  }
}

void Renderer::SortIntoViews(const DrawList& list, BackendFrame& frame) {
  // Resizing instead of clearing keeps the vectors inside the existing views, and with them their
  // storage.
  frame.views.resize(list.views.size());
  std::vector<std::pair<float, std::uint32_t>> order;
  for (std::size_t v = 0; v < list.views.size(); ++v) {
    BackendView& view = frame.views[v];
    view.desc = list.views[v];
    // The view matrix applies first, then the projection; swapping the factors would break every
    // position.
    view.viewProjection = view.desc.projection * view.desc.view;
    view.opaque.clear();
    view.transparent.clear();
    for (const bool transparent : {false, true}) {
      order.clear();
      for (std::uint32_t i = 0; i < frame.draws.size(); ++i) {
        if ((frame.draws[i].blend != BlendMode::Opaque) != transparent) continue;
        // The sort key is the view-space depth of the centre of the world bounds, where a larger z
        // is farther away. One key per mesh means large or interlocking blended meshes are ordered
        // only as wholes.
        order.emplace_back(view.desc.view.MultiplyPoint(m_drawBounds[i].Center()).z, i);
      }
      if (transparent) {
        // Blended draws go from far to near so that each covers what lies behind it: depths 2, 9,
        // 5 are drawn as 9, 5, 2. The stable sort leaves equal depths in list order, so ties do
        // not swap between frames.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
      } else {
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
      }
      std::vector<std::uint32_t>& target = transparent ? view.transparent : view.opaque;
      for (const auto& entry : order) target.push_back(entry.second);
    }
    BatchView(frame, view);
    ++m_stats.views;
    // Every resolved draw counts in every view, as none is culled here: 10 draws in 2 views count
    // as 20.
    m_stats.draws += static_cast<int>(frame.draws.size());
    for (const int triangles : m_drawTriangles) m_stats.triangles += triangles;
  }
}

void Renderer::BatchView(const BackendFrame& frame, BackendView& view) {
  const auto joins = [&frame](std::uint32_t a, std::uint32_t b) { return SameBatch(frame.draws[a], frame.draws[b]); };
  view.drawOrder.clear();
  view.batches.clear();
  // Opaque draws go first, and transparent ones follow in the same `drawOrder`. `opaqueBatchCount`
  // marks where the batches change from one kind to the other, so it must be taken between the two
  // calls.
  AppendBatches(view.opaque, true, joins, view.drawOrder, view.batches, m_drawGroups);
  view.opaqueBatchCount = static_cast<std::uint32_t>(view.batches.size());
  AppendBatches(view.transparent, false, joins, view.drawOrder, view.batches, m_drawGroups);
  m_stats.batches += static_cast<int>(view.batches.size());
}

void Renderer::BatchShadowCasters(BackendFrame& frame) {
  // Cleared before the early return; otherwise a frame without shadows would keep the batches of
  // the last one that had them.
  frame.shadowOrder.clear();
  frame.shadowBatches.clear();
  if (!frame.shadows) return;
  std::vector<std::uint32_t>& casters = m_shadowCasters;
  casters.clear();
  for (std::uint32_t i = 0; i < frame.draws.size(); ++i) {
    if (frame.draws[i].castShadows && CastsVisibleShadow(frame, i)) casters.push_back(i);
  }
  const auto joins = [&frame](std::uint32_t a, std::uint32_t b) { return SameBatch(frame.draws[a], frame.draws[b]); };
  AppendBatches(casters, true, joins, frame.shadowOrder, frame.shadowBatches, m_drawGroups);
  m_stats.shadowBatches = static_cast<int>(frame.shadowBatches.size());
}

bool Renderer::CastsVisibleShadow(const BackendFrame& frame, std::uint32_t draw) const {
  // A shadow falls along the light: from above, it only reaches what lies lower than the caster's
  // top. The ground everything stands on has nothing below it but itself, and its faces turned to
  // the light see the light unhindered, so drawing it into the map (where it covers every texel)
  // changes no pixel.
  if (frame.light.direction.y >= 0) return true;
  // Only heights are compared, not whether the shadow reaches the other draw sideways, so some
  // casters are kept needlessly but none is dropped for its position. With ground topping out at 0
  // and a cube standing on it from 0 to 1, the cube's 0 is not below -0.01, so the ground is left
  // out. The ground's underside is below 0.99, so the cube is kept.
  const float top = m_drawBounds[draw].max.y;
  for (std::uint32_t i = 0; i < frame.draws.size(); ++i) {
    if (i == draw || frame.draws[i].blend != BlendMode::Opaque) continue;
    if (m_drawBounds[i].min.y < top - kShadowGroundTolerance) return true;
  }
  return false;
}

void Renderer::FitShadow(BackendFrame& frame) const {
  // Takes in all opaque draws, not just the casters, because the map must also cover the surfaces
  // that shadows fall on.
  Bounds scene;
  for (std::size_t i = 0; i < frame.draws.size(); ++i) {
    if (frame.draws[i].blend == BlendMode::Opaque) scene.Add(m_drawBounds[i]);
  }
  if (scene.IsEmpty()) {
    // With nothing opaque there is no box to fit a projection to, so the frame goes on without
    // shadows.
    frame.shadows = false;
    return;
  }
  const Vector3 direction = frame.light.direction;
  // A light pointing almost straight up or down is nearly parallel to the usual up vector, which
  // would leave the rotation around its axis undefined; another axis is used then.
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
  const Matrix4 lightToWorld =
      Matrix4::TRS(scene.Center(), Quaternion::LookRotation(direction, up), Vector3::One());
  const Matrix4 worldToLight = lightToWorld.Inverse();
  const Bounds inLight = scene.Transformed(worldToLight);
  // The box is fitted in light space, so the map's texels are spread over the scene's extent
  // alone. The margin also keeps the depth range from vanishing: a flat scene squarely facing the
  // light, with depths 0 to 0, gets -1 to 1.
  const Matrix4 projection =
      Matrix4::Orthographic(inLight.min.x, inLight.max.x, inLight.min.y, inLight.max.y,
                            inLight.min.z - kShadowDepthMargin, inLight.max.z + kShadowDepthMargin);
  frame.lightViewProjection = projection * worldToLight;
}

// Turns the UI items into one vertex list and as few batches as their order allows. Items are
// painted in list order, so only neighbours may be merged.
void Renderer::TessellateUi(const UiDrawList& ui, BackendFrame& frame) {
  frame.uiVertices.clear();
  frame.uiBatches.clear();
  for (const UiDrawList::Item& item : ui.Items()) {
    const std::size_t first = frame.uiVertices.size();
    std::uint32_t texture = 0;
    if (const UiQuad* quad = std::get_if<UiQuad>(&item.shape)) {
      const TextureRecord* record = m_textures.Get(quad->texture);
      if (record == nullptr) record = m_textures.Get(m_whiteTexture);
      texture = record != nullptr ? record->id : 0;
      const ScreenRect& r = quad->rect;
      const ScreenRect& uv = quad->uv;
      if (quad->hasCorners) {
        AddCornerVertices(frame.uiVertices, quad->corners, uv, quad->color);
      } else {
        AddQuadVertices(frame.uiVertices, r.x, r.y, r.Right(), r.Top(), uv.x, uv.y, uv.Right(), uv.Top(),
                        quad->color, 0);
      }
    } else {
      // AddTextVertices sets `texture` to the font's atlas. If it returns early it adds no
      // vertices, and the item is dropped below.
      AddTextVertices(std::get<UiText>(item.shape), frame, texture);
    }
    const auto count = static_cast<std::uint32_t>(frame.uiVertices.size() - first);
    // An item without vertices must not start a batch, since it would also part two neighbours
    // that could be merged.
    if (count == 0) continue;
    UiBatch batch;
    batch.texture = texture;
    // A negative clip index means the item is not clipped.
    if (item.clip >= 0) {
      const ScreenRect& clip = ui.Clips()[static_cast<std::size_t>(item.clip)];
      batch.clipped = true;
      // Edges are rounded outwards so that partly covered pixels stay visible: from 10.4 to 15.6
      // the clip starts at 10 and is 6 wide.
      batch.clipX = static_cast<int>(std::floor(clip.x));
      batch.clipY = static_cast<int>(std::floor(clip.y));
      batch.clipWidth = static_cast<int>(std::ceil(clip.Right())) - batch.clipX;
      batch.clipHeight = static_cast<int>(std::ceil(clip.Top())) - batch.clipY;
    }
    UiBatch* last = frame.uiBatches.empty() ? nullptr : &frame.uiBatches.back();
    const bool sameState = last != nullptr && last->texture == batch.texture &&
                           last->clipped == batch.clipped && last->clipX == batch.clipX &&
                           last->clipY == batch.clipY && last->clipWidth == batch.clipWidth &&
                           last->clipHeight == batch.clipHeight;
    if (sameState) {
      // The new vertices directly follow those of the last batch, so raising its count is enough
      // to include them.
      last->vertexCount += count;
    } else {
      batch.firstVertex = static_cast<std::uint32_t>(first);
      batch.vertexCount = count;
      frame.uiBatches.push_back(batch);
    }
  }
  m_stats.uiVertices = static_cast<int>(frame.uiVertices.size());
}

TextLayout Renderer::LayoutText(const UiText& text) {
  FontSlot* slot = Slot(text);
  if (slot == nullptr) return {};
  const float size = text.fontSize > 0 ? text.fontSize : kDefaultFontSize;
  // A box without width sets no limit, so lines are not wrapped for lack of room.
  const float width = text.rect.width > 0 ? text.rect.width : kInfinity;
  return slot->font->Layout(text.text, size, width, text.align, text.wrap, slot->atlas.get());
}

void Renderer::AddTextVertices(const UiText& text, BackendFrame& frame, std::uint32_t& texture) {
  FontSlot* slot = Slot(text);
  if (slot == nullptr || text.text.empty()) return;
  // Layout comes before the upload below because it places the glyphs in the atlas; a new texture
  // then already contains them.
  const TextLayout layout = LayoutText(text);
  m_stats.missingGlyphs += layout.missingGlyphCount;
  // The atlas texture is made the first time text in this font is drawn. Recording the version
  // stops UploadAtlases from sending the same pixels again in this frame, unless later text adds
  // glyphs.
  if (slot->texture.IsNone()) {
    const GlyphAtlas& atlas = *slot->atlas;
    slot->texture = CreateTexture({atlas.Width(), atlas.Height(), TextureFormat::R8, atlas.Pixels()});
    slot->uploadedVersion = atlas.Version();
  }
  const TextureRecord* record = m_textures.Get(slot->texture);
  if (record == nullptr) return;
  texture = record->id;
  // Must use the same fallback size as LayoutText, or the edge sharpness would not match the size
  // of the quads.
  const float size = text.fontSize > 0 ? text.fontSize : kDefaultFontSize;
  // The number of screen pixels that the full 0 to 255 range of stored distances spans, which
  // grows in step with the text size. Size 20 from glyphs stored at 40 with a distance step of 10
  // gives 255 * 0.5 / 10 = 12.75.
  const float sdf = 255.0f * (size / slot->atlas->GlyphSize()) / slot->atlas->DistanceStep();
  // The offset is measured down from the top of the box: text 40 high in a box of 100 starts at 0,
  // 30 or 60. Text taller than its box gets a negative offset when middle or bottom aligned, and
  // so sticks out above.
  float offset = 0;
  if (text.verticalAlign == VerticalAlign::Middle) offset = (text.rect.height - layout.size.y) * 0.5f;
  if (text.verticalAlign == VerticalAlign::Bottom) offset = text.rect.height - layout.size.y;
  // Whole pixels for the block's corner keep small text crisp.
  const float left = std::round(text.rect.x);
  const float top = std::round(text.rect.Top() - offset);
  for (const GlyphQuad& glyph : layout.glyphs) {
    // Layout measures y downwards from the top of the block while the screen's y grows upwards,
    // hence the subtraction.
    AddQuadVertices(frame.uiVertices, left + glyph.x, top - glyph.y - glyph.height,
                    left + glyph.x + glyph.width, top - glyph.y, glyph.u0, glyph.v0, glyph.u1, glyph.v1,
                    text.color, sdf);
  }
}

// The run's own font wins, then the configured one for its style, then the built-in default. Slots
// are keyed by the resulting path, so runs that name the same file share one font and atlas.
Renderer::FontSlot* Renderer::Slot(const UiText& text) {
  std::string path = text.font;
  if (path.empty()) {
    const std::string& chosen = text.style == FontStyle::Bold ? m_desc.boldFontPath : m_desc.fontPath;
    path = chosen.empty() ? DefaultFontPath(text.style) : chosen;
  }
  // Elements of a std::map stay in place as others are added, so a returned slot pointer remains
  // good while more fonts load.
  FontSlot& slot = m_fonts[path];
  if (!slot.loadTried) {
    // Set before loading, so an unreadable file is tried and logged once and not again for every
    // run in every frame.
    slot.loadTried = true;
    std::optional<Font> font = Font::Load(path, LogWarnings());
    if (!font) {
      Log::Warning("Renderer: text in ", path, " is left out");
    } else {
      slot.font = std::make_unique<Font>(std::move(*font));
      // The atlas is built on the font, so the font must be in its slot first. Members are
      // destroyed in reverse order, which also removes the atlas before its font.
      slot.atlas = std::make_unique<GlyphAtlas>(*slot.font, GlyphAtlasDesc{}, LogWarnings());
    }
  }
  return slot.font != nullptr ? &slot : nullptr;
}

// May load the font on first use. The renderer keeps ownership of the result.
const Font* Renderer::GetFont(const UiText& text) {
  FontSlot* slot = Slot(text);
  return slot != nullptr ? slot->font.get() : nullptr;
}

void Renderer::UploadAtlases() {
  for (auto& [path, slot] : m_fonts) {
    // Skips fonts that failed to load, fonts no text has been drawn in yet, and atlases unchanged
    // since their last upload. However many runs added glyphs, each atlas is sent at most once
    // here per frame.
    if (slot.atlas == nullptr || slot.texture.IsNone() || slot.uploadedVersion == slot.atlas->Version())
      continue;
    const GlyphAtlas& atlas = *slot.atlas;
    UpdateTexture(slot.texture, {atlas.Width(), atlas.Height(), TextureFormat::R8, atlas.Pixels()});
    slot.uploadedVersion = atlas.Version();
  }
}

TextureHandle Renderer::LoadTexture(const std::string& path) {
  const auto known = m_loadedTextures.find(path);
  // A failed load is remembered too, as an empty handle, so a missing file is neither read nor
  // logged again.
  if (known != m_loadedTextures.end()) return known->second;
  std::string file = path;
  // The length check comes first because `size() - 4` would wrap around for shorter names.
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
  // With the data folder "data", "wall" becomes "data/wall.png"; a path starting with "/" is left
  // alone. The name is never empty here, as the extension has been added, so `front()` is valid.
  if (!m_desc.dataFolder.empty() && file.front() != '/') file = m_desc.dataFolder + "/" + file;
  TextureHandle texture;
  if (const std::optional<Picture> image = Picture::ReadPng(file)) {
    TextureDesc desc;
    desc.width = image->width;
    desc.height = image->height;
    desc.pixels = image->pixels;
    texture = CreateTexture(desc);
  }
  if (texture.IsNone()) Log::Warning("Renderer: no picture for \"", path, "\"; drawing its colour alone");
  m_loadedTextures.emplace(path, texture);
  return texture;
}

TextureHandle Renderer::StreamTexture(const std::string& name, const TextureDesc& desc, std::uint64_t version) {
  StreamSlot& slot = m_streamTextures[name];
  // The handle is checked along with the version because a new slot starts at version 0: a first
  // call with version 0 must still make the texture.
  if (slot.version == version && IsValid(slot.texture)) return slot.texture;
  // UpdateTexture accepts only the same size, so a video that changes resolution gets a new
  // texture and a new handle. Callers should use the handle returned by each call, not keep an
  // earlier one.
  if (!IsValid(slot.texture) || slot.width != desc.width || slot.height != desc.height) {
    if (IsValid(slot.texture)) DestroyTexture(slot.texture);
    slot.texture = CreateTexture(desc);
    slot.width = desc.width;
    slot.height = desc.height;
  } else {
    UpdateTexture(slot.texture, desc);
  }
  slot.version = version;
  return slot.texture;
}

std::optional<Picture> Renderer::ReadPixels() {
  Picture image;
  if (!m_backend->ReadPixels(image)) return std::nullopt;
  return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  const std::optional<Picture> image = ReadPixels();
  if (!image) {
    Log::Warning("Renderer: no picture to save to ", path, " (the ", m_backend->Name(),
                 " backend draws none)");
    return false;
  }
  // Having a picture is not enough for success: the result is that of writing the file.
  return image->WritePng(path);
}

}  // namespace engine
