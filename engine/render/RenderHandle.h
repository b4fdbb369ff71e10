// Typed handles to renderer resources (meshes, textures, materials), each with a generation
// counter, so using one after its resource was destroyed is detected instead of crashing.
#pragma once

#include <cstdint>

namespace engine {

template <class Tag>
struct RenderHandle {
  std::uint32_t index = 0;       // slot + 1; 0 is the none handle
  std::uint32_t generation = 0;  // must match the slot's generation to resolve

  bool IsNone() const { return index == 0; }
  friend bool operator==(const RenderHandle&, const RenderHandle&) = default;
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;
using MaterialHandle = RenderHandle<struct MaterialTag>;

}  // namespace engine
