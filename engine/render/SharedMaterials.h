// Shared materials by name: every mesh renderer that names a material is drawn in that
// material's colour, so recolouring the material (a level's line graphics at its start, say)
// recolours all of them at once. Materials are assets of the whole game, as in the data they come
// from, so they outlive scenes; a name no one has coloured yet leaves each renderer its own colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AssetRef.h"
#include "engine/math/Color.h"

namespace engine {

class SharedMaterials {
 public:
  // Sets the colour of the named material; an empty name is refused with a log line.
  static void SetColor(std::string_view name, Color color);
  static void SetColor(const AssetRef<MaterialAsset>& material, Color color) {
    SetColor(material.path, color);
  }
  // The named material's colour, or none when it has not been given one.
  static std::optional<Color> FindColor(std::string_view name);
  // Forgets every material's colour (tests start from nothing).
  static void Clear();
};

}  // namespace engine
