// The table of physics layer names: an object's layer is an index 0..31, and scenes and code name
// layers ("Obstacle") through this table. One table for the whole program, like a project setting.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  // The index of the named layer, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of the layer, empty for an unnamed or out-of-range index.
  static const std::string& LayerToName(int layer);
  // Names a layer (an empty name clears it); an index outside 0..31 is refused with a log line.
  static void SetName(int layer, std::string name);
  // Back to the built-in names only: "Default" (0), "Ignore Raycast" (2) and "UI" (5).
  static void ResetNames();
};

}  // namespace engine
