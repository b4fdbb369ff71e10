// Drawing frames with OpenGL ES 3.0 / WebGL2.
#include "engine/render/GlesRenderBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GlesShaders.h"

namespace engine {
namespace {

// Squares a display colour into linear light, as the scene shader does with its inputs.
Vector3 Linear(Color c, float intensity = 1) { return Vector3{c.r * c.r, c.g * c.g, c.b * c.b} * intensity; }

// Codes that fall to the default are still told apart in the log, because CountErrors prints the
// number beside the name.
const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "an unknown error";
  }
}

// Finds a free slot (one whose first GPU name is 0) or makes one; returns its id (slot + 1).
template <class T, class IsFree>
std::uint32_t FreeSlot(std::vector<T>& slots, IsFree isFree) {
  // The lowest freed slot is taken first, so an id must not be used after its Destroy call: the
  // next Create may hand out the same number for another resource.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (isFree(slots[i])) return static_cast<std::uint32_t>(i + 1);
  }
  // Growing may move the vector's elements, so callers take their reference to the slot after this
  // function returns.
  slots.emplace_back();
  return static_cast<std::uint32_t>(slots.size());
}

// Locations 0 to 3 belong to the mesh's own vertices. The matrix takes 4 to 7, the normal columns
// 8 to 10, then come 11 and 12, so the per-instance range is unbroken and CreateMesh can loop from
// the first to the last.
constexpr GLuint kModelAttribute = 4;  // a matrix takes a location per column
constexpr GLuint kNormalAttribute = 8;
constexpr GLuint kColorAttribute = 11;
constexpr GLuint kMaterialAttribute = 12;

// Packs one draw into the layout that PointInstances describes to the GPU; a change to the order
// or size of a field has to be made in both.
GlesInstance MakeInstance(const BackendDraw& draw) {
  GlesInstance instance{};
  std::copy_n(draw.transform.m, 16, instance.model);
  // Takes the upper-left 3 x 3 part of the column-major 4 x 4 matrix, skipping the fourth row:
  // column 1, row 2 goes from m[6] to normal[5].
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) instance.normal[column * 3 + row] = draw.normalTransform.m[column * 4 + row];
  }
  const Color& c = draw.color;
  std::copy_n(std::begin({c.r, c.g, c.b, c.a}), 4, instance.color);
  // Two numbers and two flags share one four-float attribute, so the flags travel as 0 or 1.
  const float material[4] = {draw.emission, draw.unlit ? 1.0f : 0.0f, draw.gridSpacing,
                             draw.blend == BlendMode::Additive ? 1.0f : 0.0f};
  std::copy_n(material, 4, instance.material);
  return instance;
}

// Points the instance attributes of the bound vertex array at the instance from `first` on.
void PointInstances(std::uint32_t first) {
  // OpenGL ES 3.0 has no draw call that takes a first instance, so a batch's start is set by
  // moving the attribute pointers. The instance buffer must be bound to GL_ARRAY_BUFFER
  // beforehand, for a pointer call records whichever buffer is bound at that moment.
  constexpr auto kStride = static_cast<GLsizei>(sizeof(GlesInstance));
  const std::size_t base = first * sizeof(GlesInstance);
  // With a buffer bound, GL reads the pointer argument as a byte offset into it, hence the cast
  // from a number.
  const auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
  // A matrix attribute is set column by column: column 2 goes to location 6 and starts 32 bytes
  // into the model field.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(GlesInstance, model) + column * 4 * sizeof(float)));
  }
  // Normal columns are three floats with no padding, so column 2 starts 24 bytes into its field.
  for (GLuint column = 0; column < 3; ++column) {
    glVertexAttribPointer(kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(GlesInstance, normal) + column * 3 * sizeof(float)));
  }
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GlesInstance, color)));
  glVertexAttribPointer(kMaterialAttribute, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GlesInstance, material)));
}

// Acts on the texture bound to the active unit. The minifying filter has to be set because GL's
// default expects mipmaps, and a texture with level 0 alone would count as incomplete and sample
// as black.
void SetTextureFilter(bool nearest) {
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Logs each GPU error raised since the last look, and counts them.
int CountErrors() {
  int count = 0;
  // One call returns one raised flag and clears it, so the loop runs until none is left.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    Log::Warning("Renderer: GPU error ", static_cast<unsigned>(error), " (", ErrorName(error), ")");
    ++count;
  }
  return count;
}

// GL_RGB8 for a window without alpha, else GL_RGBA8: the offscreen picture takes the window's
// format, for a multisampled picture resolves only into one of the same format.
GLenum WindowColorFormat() {
  // The zeros stand if a query fails, and the answer is then GL_RGBA8.
  GLint bits[4] = {0, 0, 0, 0};
  const GLenum sizes[4] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
  // GL_BACK names an attachment of the window's own framebuffer, so that one must be bound for the
  // queries; it stays bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (int i = 0; i < 4; ++i) {
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, sizes[i], &bits[i]);
  }
  // Sizes of 8, 8, 8, 0 give GL_RGB8. Other layouts, 5, 6, 5, 0 among them, get GL_RGBA8 even
  // though it may not match; ResolveIntoWindow finds out on its first try whether the window
  // accepts the format.
  return bits[0] == 8 && bits[1] == 8 && bits[2] == 8 && bits[3] == 0 ? GL_RGB8 : GL_RGBA8;
}

}  // namespace

// Needs a current context on the calling thread. The result is null both when there is none and
// when a shader program fails to build, so the caller has to check it.
std::unique_ptr<GlesRenderBackend> GlesRenderBackend::Create() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (version == nullptr) {
    Log::Warning("Renderer: no OpenGL ES context is current; nothing can be drawn");
    return nullptr;
  }
  Log::Info("Renderer: ", version, " on ", device != nullptr ? device : "an unnamed device");
  namespace s = gles_shaders;
  // The order of this list is a contract: the results come back in the same order and are handed
  // on by position below, p[0] for the scene up to p[7] for the interface. A program added in the
  // middle shifts the ones after it.
  std::optional<std::vector<GlesProgram>> programs = GlesProgram::BuildAll({
      {"the scene", s::kSceneVertex, s::kSceneFragment, ""},
      {"the shadowed scene", s::kSceneVertex, s::kSceneFragment, "#define SHADOWS"},
      {"the flat scene", s::kSceneVertex, s::kSceneFragment, "#define FLAT"},
      {"the shadow map", s::kShadowVertex, s::kShadowFragment, ""},
      {"the present pass", s::kPresentVertex, s::kPresentFragment, ""},
      {"the plain present pass", s::kPresentVertex, s::kPresentFragment, "#define NO_VIGNETTE"},
      {"the vignette", s::kPresentVertex, s::kPresentFragment, "#define VIGNETTE_ONLY"},
      {"the interface", s::kUiVertex, s::kUiFragment, ""},
  });
  if (!programs) return nullptr;
  std::vector<GlesProgram>& p = *programs;
  return std::unique_ptr<GlesRenderBackend>(new GlesRenderBackend(GlesPrograms{
      std::move(p[0]), std::move(p[1]), std::move(p[2]), std::move(p[3]), std::move(p[4]), std::move(p[5]),
      std::move(p[6]), std::move(p[7])}));
}

GlesRenderBackend::GlesRenderBackend(GlesPrograms programs)
    : m_sceneProgram(std::move(programs.scene)),
      m_shadowedSceneProgram(std::move(programs.shadowedScene)),
      m_flatSceneProgram(std::move(programs.flatScene)),
      m_shadowProgram(std::move(programs.shadow)),
      m_presentProgram(std::move(programs.present)),
      m_plainPresentProgram(std::move(programs.plainPresent)),
      m_vignetteProgram(std::move(programs.vignette)),
      m_uiProgram(std::move(programs.ui)) {
  // The upper bound that EnsureSceneTarget puts on the requested sample count.
  glGetIntegerv(GL_MAX_SAMPLES, &m_maxSamples);
  m_colorFormat = WindowColorFormat();
  // Has no attributes enabled; the full-screen passes bind it to draw three vertices that read no
  // buffer.
  glGenVertexArrays(1, &m_emptyVertexArray);
  glGenVertexArrays(1, &m_uiVertexArray);
  glGenBuffers(1, &m_uiVertexBuffer);
  glGenBuffers(1, &m_instanceBuffer);
  // The vertex array records the layout and the buffer bound at each pointer call, so DrawUi has
  // only to bind the array and refill the buffer.
  glBindVertexArray(m_uiVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_uiVertexBuffer);
  constexpr GLsizei kStride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, sdf)));
  // Unbound so that later attribute calls cannot change the recorded layout by accident.
  glBindVertexArray(0);
}

// The context must still be current here. Ids run from 1 to the slot count, and slots already
// freed are skipped by the Destroy methods; GL ignores the name 0, so a shadow map that was never
// made needs no test.
GlesRenderBackend::~GlesRenderBackend() {
  for (std::uint32_t id = 1; id <= m_meshes.size(); ++id) DestroyMesh(id);
  for (std::uint32_t id = 1; id <= m_textures.size(); ++id) DestroyTexture(id);
  ReleaseSceneTarget();
  glDeleteFramebuffers(1, &m_shadowFramebuffer);
  glDeleteTextures(1, &m_shadowTexture);
  glDeleteVertexArrays(1, &m_emptyVertexArray);
  glDeleteVertexArrays(1, &m_uiVertexArray);
  glDeleteBuffers(1, &m_uiVertexBuffer);
  glDeleteBuffers(1, &m_instanceBuffer);
}

// Uploads the mesh once and records its whole input layout in a vertex array: locations 0 to 3
// from its own vertices, the rest from the instance buffer shared by all meshes.
std::uint32_t GlesRenderBackend::CreateMesh(const MeshData& mesh) {
  const std::uint32_t id = FreeSlot(m_meshes, [](const GpuMesh& m) { return m.vertexArray == 0; });
  GpuMesh& gpu = m_meshes[id - 1];
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it has to happen while that
  // array is bound; DrawInstances then gets the indices by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, tint)));
  // The per-draw attributes advance once per instance; each batch points them at its own run.
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  // A divisor of 1 moves these attributes on once per instance; with the default of 0 they would
  // advance with each vertex.
  for (GLuint location = kModelAttribute; location <= kMaterialAttribute; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  // The instance buffer may hold no data yet. That is fine, for a pointer call records the buffer
  // and the offset, not the contents, and DrawInstances sets the pointers again before each draw.
  PointInstances(0);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<int>(mesh.indices.size());
  return id;
}

void GlesRenderBackend::DestroyMesh(std::uint32_t mesh) {
  // Zero, an id beyond the slots and a mesh already destroyed are ignored, so destroying twice
  // does no harm as long as the slot has not been reused.
  if (mesh == 0 || mesh > m_meshes.size() || m_meshes[mesh - 1].vertexArray == 0) return;
  GpuMesh& gpu = m_meshes[mesh - 1];
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  // Resetting the slot sets its vertex array to 0, the mark by which CreateMesh finds it free.
  gpu = GpuMesh{};
}

// The pixels must be tightly packed rows: width x height bytes for R8, four times that otherwise.
// GL reads that much from the pointer without knowing the vector's size.
std::uint32_t GlesRenderBackend::CreateTexture(const TextureDesc& desc) {
  const std::uint32_t id = FreeSlot(m_textures, [](const GpuTexture& t) { return t.id == 0; });
  GpuTexture& gpu = m_textures[id - 1];
  gpu.width = desc.width;
  gpu.height = desc.height;
  // Kept because UpdateTexture has to upload in the format the storage was made with.
  gpu.singleChannel = desc.format == TextureFormat::R8;
  glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  // GL's default alignment of 4 would expect each row to be padded: an R8 picture 5 pixels wide
  // would be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (gpu.singleChannel) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, desc.width, desc.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 desc.pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 desc.pixels.data());
  }
  SetTextureFilter(desc.nearest);
  return id;
}

// Replaces the pixels in place, keeping the storage, the filter and the id. Size and format come
// from the slot, not from the description, so the new pixels must fill the original size; a
// picture of another size needs a new texture.
void GlesRenderBackend::UpdateTexture(std::uint32_t texture, const TextureDesc& desc) {
  if (texture == 0 || texture > m_textures.size() || m_textures[texture - 1].id == 0) return;
  const GpuTexture& gpu = m_textures[texture - 1];
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gpu.width, gpu.height, gpu.singleChannel ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, desc.pixels.data());
}

void GlesRenderBackend::DestroyTexture(std::uint32_t texture) {
  if (texture == 0 || texture > m_textures.size() || m_textures[texture - 1].id == 0) return;
  glDeleteTextures(1, &m_textures[texture - 1].id);
  // GL leaves the deleted name in the variable, so the reset is what marks the slot as free.
  m_textures[texture - 1] = GpuTexture{};
}

// Works for either layout of the target and before one exists, since GL skips the names that are
// 0. The reset makes the next EnsureSceneTarget build anew.
void GlesRenderBackend::ReleaseSceneTarget() {
  glDeleteFramebuffers(1, &m_target.multisampleFramebuffer);
  glDeleteRenderbuffers(1, &m_target.multisampleColor);
  glDeleteRenderbuffers(1, &m_target.multisampleDepth);
  glDeleteFramebuffers(1, &m_target.framebuffer);
  glDeleteTextures(1, &m_target.colorTexture);
  glDeleteRenderbuffers(1, &m_target.depth);
  m_target = SceneTarget{};
}

void GlesRenderBackend::EnsureSceneTarget(int width, int height, int samples) {
  // The count is settled before the comparison below. With a limit of 4, a request for 8 becomes 4
  // and matches the existing target; compared as 8, it would rebuild the target on every frame. A
  // count of 1 or less means no multisampling and is stored as 0.
  samples = std::min(samples, m_maxSamples);
  if (samples <= 1) samples = 0;
  if (m_target.framebuffer != 0 && m_target.width == width && m_target.height == height &&
      m_target.samples == samples) {
    return;
  }
  ReleaseSceneTarget();
  m_target.width = width;
  m_target.height = height;
  m_target.samples = samples;
  glGenTextures(1, &m_target.colorTexture);
  glBindTexture(GL_TEXTURE_2D, m_target.colorTexture);
  // The null pointer reserves storage without filling it; the format argument has to suit the
  // internal format even though no pixels are passed.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_colorFormat), width, height, 0,
               m_colorFormat == GL_RGB8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Linear filtering smooths the picture when Present stretches it to a window of another size.
  SetTextureFilter(false);
  glGenFramebuffers(1, &m_target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_target.colorTexture, 0);
  // Without multisampling the scene is drawn straight into the texture's framebuffer, which then
  // needs its own depth. With it, the scene goes to a second framebuffer with colour and depth,
  // and the texture's one merely receives the resolved colour.
  if (samples == 0) {
    glGenRenderbuffers(1, &m_target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_target.depth);
  } else {
    glGenRenderbuffers(1, &m_target.multisampleColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_target.multisampleColor);
    // The same colour format as the texture, because a multisampled blit requires matching formats
    // on both sides.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, m_colorFormat, width, height);
    glGenRenderbuffers(1, &m_target.multisampleDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_target.multisampleDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &m_target.multisampleFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.multisampleFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              m_target.multisampleColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              m_target.multisampleDepth);
  }
  // The status query is left to CheckNewTargets, which Draw calls, so Prepare can build the target
  // without asking the driver for an answer.
  m_targetUnchecked = true;
}

void GlesRenderBackend::EnsureShadowMap(int size) {
  // Kept until the size changes. The fresh texture's contents are undefined, but DrawShadowMap
  // clears it before drawing.
  if (m_shadowTexture != 0 && m_shadowSize == size) return;
  glDeleteFramebuffers(1, &m_shadowFramebuffer);
  glDeleteTextures(1, &m_shadowTexture);
  m_shadowSize = size;
  glGenTextures(1, &m_shadowTexture);
  glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  SetTextureFilter(false);  // linear filtering of a compared depth texture blends four results
  // Makes a shader lookup return the result of comparing a reference depth with the stored one,
  // passing where the reference is not farther, instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &m_shadowFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
  // Depth is the sole attachment, so colour output and reading are switched off. Both settings
  // belong to the framebuffer and need setting once.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  m_shadowMapUnchecked = true;
}

// Each flag is cleared before its check, so an incomplete target is logged once when it is made,
// not on every frame, and drawing goes on. The framebuffer binding is changed here, so the caller
// must bind its own afterwards.
void GlesRenderBackend::CheckNewTargets() {
  if (m_shadowMapUnchecked) {
    m_shadowMapUnchecked = false;
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Warning("Renderer: the shadow map of ", m_shadowSize, " x ", m_shadowSize, " is incomplete");
    }
  }
  if (m_targetUnchecked) {
    m_targetUnchecked = false;
    // Asks about the framebuffer that the views are drawn into, which depends on multisampling.
    glBindFramebuffer(GL_FRAMEBUFFER,
                      m_target.samples > 0 ? m_target.multisampleFramebuffer : m_target.framebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Warning("Renderer: the offscreen picture of ", m_target.width, " x ", m_target.height, " with ",
                   m_target.samples, " samples is incomplete");
    }
  }
}

int GlesRenderBackend::ScaledSize(int size, const RenderQuality& quality) {
  // 1280 at a scale of 0.75 gives 960; a size of 1 at 0.25 rounds to 0 and is raised to 1, so the
  // target keeps a valid size. Prepare and Draw both size the target through here, which lets the
  // second find what the first built.
  return std::max(1, static_cast<int>(std::lround(size * quality.resolutionScale)));
}

// Builds the targets ahead of the first frame. It saves work only if the size, quality and shadow
// map size match those Draw gets later; otherwise Draw rebuilds them.
void GlesRenderBackend::Prepare(int width, int height, const RenderQuality& quality, int shadowMapSize) {
  if (quality.shadows) EnsureShadowMap(shadowMapSize);
  EnsureSceneTarget(ScaledSize(width, quality), ScaledSize(height, quality), quality.msaaSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Sent now: a browser keeps GL calls until the page's task ends or waits on the GPU.
  glFlush();
}

// Renders the scene offscreen at the scaled size, brings it to the window, directly or through the
// texture, and draws the interface on top at the window's full size, so text is not affected by
// the resolution scale.
void GlesRenderBackend::Draw(const BackendFrame& frame) {
  // ReadPixels takes its size from here: the window's, not the scaled one.
  m_lastWidth = frame.width;
  m_lastHeight = frame.height;
  const int width = ScaledSize(frame.width, frame.quality);
  const int height = ScaledSize(frame.height, frame.quality);
  // Must come before the shadow map and the views, for both draw from this one buffer.
  UploadInstances(frame);
  if (frame.shadows) EnsureShadowMap(frame.shadowMapSize);
  EnsureSceneTarget(width, height, frame.quality.msaaSamples);
  CheckNewTargets();
  if (frame.shadows) DrawShadowMap(frame);
  // Bound only now because creating and checking targets and drawing the shadow map each leave
  // another framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER,
                    m_target.samples > 0 ? m_target.multisampleFramebuffer : m_target.framebuffer);
  glViewport(0, 0, width, height);
  // Gives the picture a defined background when there are no views or the first one clears depth
  // alone.
  glClearColor(palette::kVoid.r, palette::kVoid.g, palette::kVoid.b, 1);
  // glClear obeys the depth mask, so with writes off the depth would keep the last frame's values.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // A flat frame wins over shadows.
  GlesProgram& program = frame.flat ? m_flatSceneProgram : frame.shadows ? m_shadowedSceneProgram : m_sceneProgram;
  program.Use();
  SetFrameUniforms(frame, program);
  for (std::size_t v = 0; v < frame.views.size(); ++v) DrawView(frame, v, program);
  const bool fullSize = width == frame.width && height == frame.height;
  // The direct way needs a multisampled target of the window's exact size, since a multisampled
  // blit cannot scale. A 1280 x 720 window at 0.75 is drawn at 960 x 540, resolved into the
  // texture at that size and stretched by Present. A refused direct resolve continues on the same
  // path.
  if (m_target.samples == 0 || !fullSize || !ResolveIntoWindow(frame)) {
    if (m_target.samples > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target.multisampleFramebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_target.framebuffer);
      glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    Present(frame);
  }
  DrawUi(frame);
}

// Returns true when the window holds the finished scene, darkened corners included, and false when
// the caller still has to go through the texture.
bool GlesRenderBackend::ResolveIntoWindow(const BackendFrame& frame) {
  // A refusal is remembered, so later frames skip the attempt.
  if (!m_windowResolve) return false;
  // The check below reads the error flags: what was raised before is logged and counted first.
  if (!m_windowResolveTried) m_pendingErrors += CountErrors();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target.multisampleFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  if (!m_windowResolveTried) {
    // The error flags are read on the first attempt alone; a success then is taken to hold for
    // later frames.
    m_windowResolveTried = true;
    // A resolve needs the same colour format on both sides, and the window's is the system's.
    if (glGetError() != GL_NO_ERROR) {
      m_windowResolve = false;
      Log::Info("Renderer: the window cannot take the anti-aliased picture directly; it goes through a "
                "texture");
      return false;
    }
  }
  // The blit bound different framebuffers for reading and drawing; this makes the window the
  // target of both again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (frame.flat) return true;
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The window's colour times the darkening; its alpha made whole, as the present pass writes it.
  glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ONE, GL_ZERO);
  m_vignetteProgram.Use();
  glBindVertexArray(m_emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  return true;
}

void GlesRenderBackend::DrawShadowMap(const BackendFrame& frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
  glViewport(0, 0, m_shadowSize, m_shadowSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  // Pushes the stored depths a little away from the light, by the surface's slope and by a
  // constant, so that a lit surface does not shade itself in stripes through rounding. Larger
  // values detach shadows from their pieces.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  m_shadowProgram.Use();
  m_shadowProgram.Set("uLightViewProjection", frame.lightViewProjection);
  // Only the faces turned to the light are drawn, as in the views: a closed piece's far side lies
  // behind its near side anyway, and the open shapes that cast (discs, rings) face up.
  for (const DrawBatch& batch : frame.shadowBatches) {
    // The batch's first draw stands for the whole batch: its mesh and face settings are used for
    // each instance in it.
    const BackendDraw& draw = frame.draws[frame.shadowOrder[batch.first]];
    SetFaces(draw);
    // Shadow instances lie at the front of the buffer, so the batch's start needs no base added,
    // unlike in DrawView.
    DrawInstances(draw, batch.first, batch.count);
  }
  // The offset would otherwise carry over into the views' own depths.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// The program must already be in use. Colours are squared into linear light before their strength
// is applied: an ambient channel of 0.5 at intensity 1.25 arrives as 0.25 x 1.25 = 0.3125.
void GlesRenderBackend::SetFrameUniforms(const BackendFrame& frame, GlesProgram& program) {
  const LightDesc& light = frame.light;
  program.Set("uLightDirection", light.direction);
  program.Set("uLightColor", Linear(light.color, light.intensity));
  program.Set("uAmbientSky", Linear(light.ambientSky, light.ambientIntensity));
  program.Set("uAmbientGround", Linear(light.ambientGround, light.ambientIntensity));
  program.Set("uRimColor", Linear(light.rimColor, light.rim));
  // Three values in one vector: start, end, and 1 or 0 for whether fog is on.
  program.Set("uFog", Vector3{frame.fog.start, frame.fog.end, frame.fog.enabled ? 1.0f : 0.0f});
  program.Set("uFogColor", Linear(frame.fog.color));
  program.Set("uLightViewProjection", frame.lightViewProjection);
  program.SetSampler("uTexture", 0);
  if (frame.shadows) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    program.SetSampler("uShadowMap", 1);
    // Back to unit 0, because BindDrawTexture binds to whichever unit is active and would
    // otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
  }
}

// Lays out the frame's instances as one run: the shadow casters, then each view's draws in its own
// order. With 3 casters and views of 5 and 4 draws the bases are 3 and 8, so a batch starting at 2
// in the second view begins at instance 10. A draw seen by several passes is stored once for each.
void GlesRenderBackend::UploadInstances(const BackendFrame& frame) {
  m_instances.clear();
  for (const std::uint32_t index : frame.shadowOrder) m_instances.push_back(MakeInstance(frame.draws[index]));
  m_viewInstanceBase.clear();
  for (const BackendView& view : frame.views) {
    m_viewInstanceBase.push_back(static_cast<std::uint32_t>(m_instances.size()));
    for (const std::uint32_t index : view.drawOrder) m_instances.push_back(MakeInstance(frame.draws[index]));
  }
  // The bases are already filled in at this point, one per view, so DrawView can index them even
  // when nothing is uploaded.
  if (m_instances.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  // Replaces the buffer's whole storage, which lets the driver supply fresh memory instead of
  // waiting for draws still reading the old one. The buffer's name stays, so the meshes' vertex
  // arrays remain valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instances.size() * sizeof(GlesInstance)),
               m_instances.data(), GL_STREAM_DRAW);
}

// Draws solid batches first with depth writes on, then the blended ones. The program must be in
// use with its frame uniforms set, and UploadInstances must have run for this frame.
void GlesRenderBackend::DrawView(const BackendFrame& frame, std::size_t viewIndex, GlesProgram& program) {
  const BackendView& view = frame.views[viewIndex];
  if (view.desc.clear == CameraClear::SolidColor) {
    const Color c = view.desc.clearColor;
    glClearColor(c.r, c.g, c.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  program.Set("uViewProjection", view.viewProjection);
  program.Set("uEye", view.desc.position);
  glEnable(GL_DEPTH_TEST);
  // Lets a surface at exactly the same depth as an earlier one draw over it.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  const std::uint32_t base = m_viewInstanceBase[viewIndex];
  // Remembers the last blend mode sent to GL, so the function is set when the mode changes and not
  // for every batch.
  BlendMode blend = BlendMode::Opaque;
  for (std::size_t b = 0; b < view.batches.size(); ++b) {
    const DrawBatch& batch = view.batches[b];
    const BackendDraw& draw = frame.draws[view.drawOrder[batch.first]];
    // A flat frame draws what is see-through as solid, so each pixel shows one model's colour.
    if (b == view.opaqueBatchCount && !frame.flat) {
      glEnable(GL_BLEND);
      // Blended surfaces are still hidden by solid ones in front, but no longer write depth, so
      // one does not cut out another drawn after it. Their look thus depends on the order the view
      // lists them in.
      glDepthMask(GL_FALSE);
    }
    if (b >= view.opaqueBatchCount && !frame.flat && draw.blend != blend) {
      blend = draw.blend;
      // Additive adds the colour times its alpha to what is there and can only brighten; the other
      // mode mixes, keeping the remaining share of the background.
      if (blend == BlendMode::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    SetFaces(draw);
    BindDrawTexture(draw);
    // The batch counts from the start of its view's draws, so the view's base turns it into a
    // place in the shared buffer.
    DrawInstances(draw, base + batch.first, batch.count);
  }
  // Depth writes and blending go back to their defaults for whatever is drawn next.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlesRenderBackend::BindDrawTexture(const BackendDraw& draw) {
  // Unit 0; the shadow map keeps unit 1. The renderer gives every draw a texture, the white one
  // when it has no picture, so an id this backend never made is only skipped.
  if (draw.texture == 0 || draw.texture > m_textures.size()) return;
  glBindTexture(GL_TEXTURE_2D, m_textures[draw.texture - 1].id);
}

// Sets culling and winding afresh for each batch, so nothing depends on the one before. The state
// outlasts the call, which is why the full-screen passes turn culling off themselves.
void GlesRenderBackend::SetFaces(const BackendDraw& draw) {
  if (draw.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  // Our meshes are wound with their edges' cross product pointing out: clockwise on screen, and
  // the other way round under a mirroring scale.
  glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
}

void GlesRenderBackend::DrawInstances(const BackendDraw& draw, std::uint32_t firstInstance, std::uint32_t count) {
  // An id of 0, out of range or already destroyed draws nothing.
  if (draw.mesh == 0 || draw.mesh > m_meshes.size() || m_meshes[draw.mesh - 1].vertexArray == 0) return;
  const GpuMesh& mesh = m_meshes[draw.mesh - 1];
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  // The pointers are stored in the bound vertex array and refer to the bound buffer, so both
  // bindings must come first. Batches that share a mesh overwrite each other's start, hence the
  // call before each draw.
  PointInstances(firstInstance);
  // The null pointer is an offset of 0 into the index buffer that the vertex array holds.
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

// Draws the scene's texture over the whole window, scaling it where the sizes differ. A
// multisampled scene must have been resolved into that texture first.
void GlesRenderBackend::Present(const BackendFrame& frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  GlesProgram& program = frame.flat ? m_plainPresentProgram : m_presentProgram;
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_target.colorTexture);
  program.SetSampler("uScene", 0);
  glBindVertexArray(m_emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlesRenderBackend::DrawUi(const BackendFrame& frame) {
  if (frame.uiBatches.empty()) return;
  glEnable(GL_BLEND);
  // Alpha is blended with its own factors so that an opaque window stays opaque: a quad of alpha
  // 0.5 over alpha 1 gives 0.5 + 1 x 0.5 = 1, where the colour's factors would give 0.25 + 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_uiProgram.Use();
  m_uiProgram.Set("uScreenSize", static_cast<float>(frame.width), static_cast<float>(frame.height));
  m_uiProgram.SetSampler("uTexture", 0);
  glBindVertexArray(m_uiVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_uiVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.uiVertices.size() * sizeof(UiVertex)),
               frame.uiVertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  // Batches are drawn in list order with no depth to sort them, so a later one covers an earlier
  // one.
  for (const UiBatch& batch : frame.uiBatches) {
    if (batch.texture == 0 || batch.texture > m_textures.size()) continue;
    glBindTexture(GL_TEXTURE_2D, m_textures[batch.texture - 1].id);
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // GL counts the scissor box from the window's bottom-left corner and rejects a negative
      // size. An empty clip is therefore brought to 0, which draws nothing.
      glScissor(batch.clipX, batch.clipY, std::max(batch.clipWidth, 0), std::max(batch.clipHeight, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
  }
  // The scissor test also limits clears and blits, so leaving it on would confine the next frame
  // to the last clip.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Reads the window as the last Draw left it, so call it before the buffers are swapped, after
// which the contents are no longer guaranteed. Returns false if no frame with a real size was
// drawn.
bool GlesRenderBackend::ReadPixels(Picture& image) {
  if (m_lastWidth <= 0 || m_lastHeight <= 0) return false;
  const auto width = static_cast<std::size_t>(m_lastWidth);
  const auto height = static_cast<std::size_t>(m_lastHeight);
  std::vector<std::uint8_t> bottomUp(width * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_lastWidth, m_lastHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.width = m_lastWidth;
  image.height = m_lastHeight;
  image.pixels.resize(bottomUp.size());
  const std::size_t row = width * 4;
  for (std::size_t y = 0; y < height; ++y) {
    // GL delivers the bottom row first and the picture wants the top one first: with a height of
    // 3, row 0 is copied from row 2.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row), row,
                image.pixels.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  // The window's own alpha means nothing on screen; a PNG with it would look see-through.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0xFF;
  return true;
}

// Adds the errors ResolveIntoWindow had to collect early to those raised since, then resets that
// count so each is reported once.
int GlesRenderBackend::CheckErrors() {
  const int count = m_pendingErrors + CountErrors();
  m_pendingErrors = 0;
  return count;
}

}  // namespace engine
