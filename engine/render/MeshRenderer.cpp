// The colour a mesh renderer is drawn in.
#include "engine/render/MeshRenderer.h"

#include "engine/render/SharedMaterials.h"

namespace engine {

Color MeshRenderer::DrawColor() const {
  if (material.IsNone()) return color;
  return SharedMaterials::FindColor(material.path).value_or(color);
}

}  // namespace engine
