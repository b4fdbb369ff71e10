// Offscreen pictures of a world for the look tests.
#include "tests/game/look/screen/LookCapture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"

namespace looktest {

// Draws a world through a desktop host and reads the pixels back, either as the game colours it or
// flat, with a chosen colour per mesh renderer. Both ways refill the shared draw list from the
// world's present state and hand it to one render step, so the world must already be stepped to
// the wanted moment. Mask colours carry piece numbers out through the picture and are decoded
// pixel by pixel; the luminance and contrast functions then judge the ordinary picture. Opening
// gives null when no host can be created.
std::unique_ptr<LookCapture> LookCapture::Open(engine::World& world, int width, int height) {
  engine::DesktopHostDesc desc;
  desc.width = width;
  desc.height = height;
  desc.resizable = false;
  desc.fixedFrameDuration = 1.0f / 60.0f;
  desc.renderer.debugChecks = true;
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(world, desc);
  if (host == nullptr) return nullptr;
  return std::unique_ptr<LookCapture>(new LookCapture(world, std::move(host), width, height));
}

LookCapture::LookCapture(engine::World& world, std::unique_ptr<engine::DesktopHost> host, int width,
                         int height)
    : m_world(world), m_host(std::move(host)), m_width(width), m_height(height) {}

std::optional<engine::Picture> LookCapture::Draw(int quality) {
  m_host->GetWorldRenderer().BuildDrawList(m_list, m_width, m_height);
  return Render(quality);
}

std::optional<engine::Picture> LookCapture::DrawFlat(
    int quality, const std::function<engine::Color(const engine::MeshRenderer&)>& colorOf) {
  m_host->GetWorldRenderer().BuildDrawList(m_list, m_width, m_height);
  // The list holds a draw for each enabled mesh renderer, in the order the world lists them.
  std::vector<const engine::MeshRenderer*> renderers;
  for (const engine::MeshRenderer* renderer : m_world.FindComponents<engine::MeshRenderer>()) {
    if (renderer->Enabled()) renderers.push_back(renderer);
  }
  // Colours are matched to draws by index alone, so with unequal counts they would land on the
  // wrong meshes; no picture is returned then.
  if (renderers.size() != m_list.meshes.size()) return std::nullopt;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const engine::Color wanted = colorOf(*renderers[i]);
    // A model faded out of the frame stays out of the mask.
    m_list.meshes[i].color = {wanted.r, wanted.g, wanted.b, m_list.meshes[i].color.a > 0 ? 1.0f : 0.0f};
  }
  // Black decodes to -1, so uncovered background counts as neither board nor piece.
  for (engine::ViewDesc& view : m_list.views) view.clearColor = engine::Color{0, 0, 0, 1};
  m_list.flat = true;
  return Render(quality);
}

std::optional<engine::Picture> LookCapture::Render(int quality) {
  m_list.ui.Clear();
  engine::Renderer& renderer = m_host->GetRenderer();
  renderer.SetQualityLevel(quality);
  renderer.Render(m_list, m_width, m_height);
  if (renderer.LastFrameStats().gpuErrors > 0) return std::nullopt;
  return renderer.ReadPixels();
}

engine::Color LookCapture::MaskColor(int id) {
  // 0 is pure blue, so that no blend of it with a number's green reads as a number.
  if (id == 0) return {0, 0, 1, 1};
  // The number travels in the red byte: 7 becomes 7/255 and reads back as 7. Numbers must stay
  // within 1 to 255.
  return {static_cast<float>(id) / 255.0f, 1, 0, 1};
}

int LookCapture::MaskId(const engine::Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return -1;
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) *
      4;
  const std::uint8_t* p = &picture.pixels[at];
  if (p[0] == 0 && p[1] == 0 && p[2] == 255) return 0;
  // A half blend of board and piece 7 is about (4, 128, 128), which gives -1.
  return p[1] == 255 && p[2] == 0 ? p[0] : -1;
}

float RelativeLuminance(engine::Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Argument order doesn't matter: white and black give 1.05 / 0.05 = 21 either way, and equal
// luminances give 1.
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace looktest
