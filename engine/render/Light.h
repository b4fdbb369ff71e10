// The scene's key light: one directional light shining along its object's forward axis, with
// the soft ambient light of the sky and the ground and a rim light on the pieces' edges.
// The first enabled light lights the scene; without one the renderer's default light from the
// upper left does.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Light : public Component {
 public:
  // Scene-set; a light left as it is lights the scene as the renderer's default light does.
  Color color = LightDesc{}.color;
  float intensity = LightDesc{}.intensity;
  Color ambientSky = LightDesc{}.ambientSky;
  Color ambientGround = LightDesc{}.ambientGround;
  float ambientIntensity = LightDesc{}.ambientIntensity;
  Color rimColor = LightDesc{}.rimColor;
  float rim = LightDesc{}.rim;

  // The light as the renderer uses it, shining along the object's forward axis.
  LightDesc Describe() const;
};

}  // namespace engine
