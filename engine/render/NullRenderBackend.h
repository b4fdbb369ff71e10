// The headless backend: accepts every resource and frame and draws nothing, so the renderer's
// own work (handles, sorting, text layout) runs and is tested without a GPU.
#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  const char* Name() const override { return "headless"; }
  std::uint32_t CreateMesh(const MeshData&) override { return ++m_lastId; }
  void DestroyMesh(std::uint32_t) override {}
  std::uint32_t CreateTexture(const TextureDesc&) override { return ++m_lastId; }
  void UpdateTexture(std::uint32_t, const TextureDesc&) override { ++m_textureUpdates; }
  void DestroyTexture(std::uint32_t) override {}
  // Without a GPU there are no offscreen pictures to make.
  void Prepare(int, int, const RenderQuality&, int) override {}
  // Keeps the frame, so tests can look at what a GPU would have been given.
  void Draw(const BackendFrame& frame) override { m_lastFrame = frame; }
  // There is no picture without a GPU.
  bool ReadPixels(Picture&) override { return false; }
  int CheckErrors() override { return 0; }

  const BackendFrame& LastFrame() const { return m_lastFrame; }
  int TextureUpdates() const { return m_textureUpdates; }

 private:
  std::uint32_t m_lastId = 0;
  int m_textureUpdates = 0;
  BackendFrame m_lastFrame;
};

}  // namespace engine
