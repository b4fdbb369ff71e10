// Draws a model (a board piece or a primitive, by name) on its object, in a colour: its own, or
// that of the shared material it names.
#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// How a surface takes the light.
enum class MeshSurface {
  Lit,     // key light, ambient, rim and (on "High") shadow
  Plan,    // lit, with the faint grid of a building's plan: the board
  Glow,    // shines by itself and adds to what lies behind: view cones, rays, halos
  Screen,  // shows its picture as it is, unlit and solid: a screen playing a video
};

class MeshRenderer : public Component {
 public:
  // Scene-set. A model name ("Agent", "Node", "Guard", ...) or primitive ("Box", "Sphere", ...);
  // an unknown name draws a box, with one log line.
  std::string model = "Box";
  // Scene-set. The colour of the model's role parts; alpha below 1 makes it see-through.
  Color color = Color::White();
  // Scene-set. A shared material; once it has a colour, that colour replaces `color`.
  AssetRef<MaterialAsset> material;
  // Scene-set. A picture laid over the model: a playing video's target name ("video/...") or a
  // PNG in the data folder. It covers the model's own x-z square from -0.5 to 0.5 (the Plane's
  // face), its top row at +z; none: the model's colours alone.
  AssetRef<MaterialAsset> texture;
  // Scene-set. 0 to 1: how much the whole model shines by itself (a pulse raises it).
  float emission = 0;
  bool castShadows = true;
  MeshSurface surface = MeshSurface::Lit;

  // The colour it is drawn in: the shared material's, when it names one with a colour, else its own.
  Color DrawColor() const;
  void SetColor(Color newColor) { color = newColor; }
  void SetEmission(float value) { emission = value; }
};

}  // namespace engine
