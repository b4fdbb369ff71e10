// The scene's key light: one directional light shining along its object's forward axis, with
// the soft ambient light of the sky and the ground and a rim light on the pieces' edges.
// The first enabled light lights the scene; without one the renderer's default light from the
// upper left does.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Palette.h"

namespace engine {

class Light : public Component {
 public:
  Color color = palette::kKeyLight;
  float intensity = 1;
  Color ambientSky = palette::kAmbientSky;
  Color ambientGround = palette::kAmbientGround;
  float ambientIntensity = 1.25f;
  Color rimColor = palette::kRim;
  float rim = 0.35f;

  // The light as the renderer uses it, shining along the object's forward axis.
  LightDesc Describe() const;
};

}  // namespace engine
