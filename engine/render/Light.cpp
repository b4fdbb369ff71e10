// The key light's description.
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

// Copies the scene-set fields across and reads the direction from the object's transform at each
// call, so turning the object turns the light.
LightDesc Light::Describe() const {
  LightDesc light;
  light.direction = GetTransform().Forward();
  light.color = color;
  light.intensity = intensity;
  light.ambientSky = ambientSky;
  light.ambientGround = ambientGround;
  light.ambientIntensity = ambientIntensity;
  light.rimColor = rimColor;
  light.rim = rim;
  return light;
}

}  // namespace engine
