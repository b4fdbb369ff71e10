// The table of shared material colours.
#include "engine/render/SharedMaterials.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps one table from material name to colour for the whole process, created on first use and
// shared by setting, finding and clearing. Its std::less<> comparator lets a string_view be looked
// up without first building a string.
std::map<std::string, Color, std::less<>>& Colors() {
  static std::map<std::string, Color, std::less<>> colors;
  return colors;
}

}  // namespace

void SharedMaterials::SetColor(std::string_view name, Color color) {
  if (name.empty()) {
    Log::Warning("SharedMaterials: a colour for a material with no name was ignored");
    return;
  }
  // A known name has its colour overwritten in place, so the name is copied into a string only
  // when first added.
  const auto found = Colors().find(name);
  if (found != Colors().end())
    found->second = color;
  else
    Colors().emplace(std::string(name), color);
}

std::optional<Color> SharedMaterials::FindColor(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const auto found = Colors().find(name);
  if (found == Colors().end()) return std::nullopt;
  return found->second;
}

void SharedMaterials::Clear() { Colors().clear(); }

}  // namespace engine
