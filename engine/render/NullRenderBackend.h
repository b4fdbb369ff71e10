// The headless backend: accepts every resource and frame and draws nothing, so the renderer's
// own work (handles, sorting, text layout) runs and is tested without a GPU.
#pragma once

#include <cstdint>
#include <map>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  const char* Name() const override { return "headless"; }
  std::uint32_t CreateMesh(const MeshData&) override { return ++m_lastId; }
  void DestroyMesh(std::uint32_t) override {}
  std::uint32_t CreateTexture(const TextureDesc& desc) override {
    m_textures[++m_lastId] = Record(desc);
    return m_lastId;
  }
  void UpdateTexture(std::uint32_t texture, const TextureDesc& desc) override {
    ++m_textureUpdates;
    m_textures[texture] = Record(desc);
  }
  void DestroyTexture(std::uint32_t texture) override { m_textures.erase(texture); }
  // Without a GPU there are no offscreen pictures to make.
  void Prepare(int, int, const RenderQuality&, int) override {}
  // Keeps the frame, so tests can look at what a GPU would have been given.
  void Draw(const BackendFrame& frame) override { m_lastFrame = frame; }
  // There is no picture without a GPU.
  bool ReadPixels(Picture&) override { return false; }
  int CheckErrors() override { return 0; }

  // What a texture last held, so a test can tell which picture a draw was given.
  struct RecordedTexture {
    int width = 0;
    int height = 0;
    std::uint64_t pixelHash = 0;  // FNV-1a of its pixels
  };

  const BackendFrame& LastFrame() const { return m_lastFrame; }
  int TextureUpdates() const { return m_textureUpdates; }
  // The texture under that id; none when there is no such texture.
  const RecordedTexture* Texture(std::uint32_t texture) const {
    const auto found = m_textures.find(texture);
    return found != m_textures.end() ? &found->second : nullptr;
  }
  static std::uint64_t PixelHash(std::span<const std::uint8_t> pixels) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
  }

 private:
  static RecordedTexture Record(const TextureDesc& desc) {
    return {desc.width, desc.height, PixelHash(desc.pixels)};
  }

  std::uint32_t m_lastId = 0;
  int m_textureUpdates = 0;
  BackendFrame m_lastFrame;
  std::map<std::uint32_t, RecordedTexture> m_textures;
};

}  // namespace engine
