// One frame as the renderer draws it, independent of any GPU interface: the views in drawing
// order, the meshes with their transforms and colours, the key light, the fog and the interface.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/UiDrawList.h"

namespace engine {

struct MeshDraw {
  MeshHandle mesh;
  MaterialHandle material;       // none: the renderer's plain lit material
  TextureHandle texture;         // none: no picture; else laid over the mesh's own x-z square
  Matrix4 transform;             // model to world
  Color color = Color::White();  // multiplies the material's colour; alpha below 1 makes it see-through
  float emission = 0;            // added to the material's
  bool castShadows = true;
};

enum class CameraClear {
  SolidColor,  // colour and depth: the view replaces what earlier views drew
  DepthOnly,   // depth only: the view draws over earlier views
};

struct ViewDesc {
  Matrix4 view;        // world to view space (x right, y up, +z forward)
  Matrix4 projection;  // view space to clip space
  Vector3 position;    // the eye, in the world
  CameraClear clear = CameraClear::SolidColor;
  Color clearColor = palette::kVoid;
};

struct LightDesc {
  Vector3 direction{0.5f, -0.78f, 0.38f};  // the way the light travels: from high up on the viewer's left
  Color color = palette::kKeyLight;
  float intensity = 1;
  Color ambientSky = palette::kAmbientSky;
  Color ambientGround = palette::kAmbientGround;
  float ambientIntensity = 1.25f;
  Color rimColor = palette::kRim;
  float rim = 0.35f;  // strength of the edge light on pieces
};

struct FogDesc {
  bool enabled = false;
  Color color = palette::kVoid;
  float start = 0;  // distance from the eye where fog begins
  float end = 0;    // distance where it hides everything
};

struct DrawList {
  std::vector<ViewDesc> views;  // drawn in this order, each over the last
  std::vector<MeshDraw> meshes;
  LightDesc light;
  FogDesc fog;
  UiDrawList ui;
  float time = 0;  // seconds, for what the shaders animate
  // Every mesh in its draw colour alone: no light, shadow, fog, glow, accents or see-through, and
  // no darkened corners. A picture of which model covers which pixel, for tests and tools.
  bool flat = false;

  // Empties the list, keeping its storage.
  void Clear();
};

}  // namespace engine
