// The renderer's components and their scene-set fields.
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Tells the registry which members of the render components can be reached by name, pairing each
// text name with a pointer to the member. Both enums are registered ahead of the components. The
// texts are separate from the C++ names, so renaming a member leaves its registered name as it
// was, and a new member stays unregistered until it gets an entry here.
void RegisterRenderTypes(TypeRegistry& registry) {
  // A new MeshSurface value needs its own pair here to have a registered name.
  registry.RegisterEnum<MeshSurface>("MeshSurface", {{"Lit", MeshSurface::Lit},
                                                     {"Plan", MeshSurface::Plan},
                                                     {"Glow", MeshSurface::Glow},
                                                     {"Screen", MeshSurface::Screen}});
  registry.RegisterEnum<CameraClear>(
      "CameraClear", {{"SolidColor", CameraClear::SolidColor}, {"DepthOnly", CameraClear::DepthOnly}});
  // SetEmission is registered as an operation beside the field it writes; SetColor and DrawColor
  // are not registered.
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("model", &MeshRenderer::model)
      .Field("color", &MeshRenderer::color)
      .Field("material", &MeshRenderer::material)
      .Field("texture", &MeshRenderer::texture)
      .Field("emission", &MeshRenderer::emission)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("surface", &MeshRenderer::surface)
      .Operation("SetEmission", &MeshRenderer::SetEmission);
  registry.Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearMode", &Camera::clearMode)
      .Field("clearColor", &Camera::clearColor)
      .Operation("SetFieldOfView", &Camera::SetFieldOfView);
  // These are the data members Light declares; Describe, which returns a LightDesc, is left out.
  registry.Register<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("ambientSky", &Light::ambientSky)
      .Field("ambientGround", &Light::ambientGround)
      .Field("ambientIntensity", &Light::ambientIntensity)
      .Field("rimColor", &Light::rimColor)
      .Field("rim", &Light::rim);
  registry.Register<Fog>("Fog")
      .Field("color", &Fog::color)
      .Field("startDistance", &Fog::startDistance)
      .Field("endDistance", &Fog::endDistance);
}

}  // namespace engine
