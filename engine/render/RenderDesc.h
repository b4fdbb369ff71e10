// Descriptions of renderer resources. A field left at its zero or default value takes the
// default that the renderer fills in, so `Desc{}` is always valid.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderHandle.h"

namespace engine {

enum class TextureFormat { Rgba8, R8 };

struct TextureDesc {
  int width = 0;   // pixels; 0 with no pixels gives a 1 x 1 white texture
  int height = 0;  // pixels
  TextureFormat format = TextureFormat::Rgba8;
  std::span<const std::uint8_t> pixels;  // rows top to bottom; empty: white (Rgba8) or zero (R8)
  bool nearest = false;                  // false: linear filtering
};

enum class BlendMode {
  Opaque,
  Alpha,     // see-through by the colour's alpha, drawn after the opaque scene, far to near
  Additive,  // light added to what lies behind: glows, cones and rays
};

struct MaterialDesc {
  Color color = Color::White();  // multiplied by each draw's colour
  float emission = 0;            // 0 to 1: how much the surface shines by itself
  BlendMode blend = BlendMode::Opaque;
  bool unlit = false;        // colour as given, with no light or shadow
  float gridSpacing = 0;     // > 0: a plan's grid of faint lines in world space, this far apart
  bool doubleSided = false;  // also drawn from behind
};

struct RendererDesc {
  std::string fontPath;      // empty: DejaVu Sans where Debian installs it
  std::string boldFontPath;  // empty: DejaVu Sans Bold
  std::string dataFolder;    // where pictures named by the interface are read; empty: the working folder
  int shadowMapSize = 0;     // texels; default 2048
  bool debugChecks = false;  // check for GPU errors after every frame and log each one
};

}  // namespace engine
