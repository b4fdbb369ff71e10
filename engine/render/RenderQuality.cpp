// The table of quality levels.
#include "engine/render/RenderQuality.h"

#include <algorithm>

namespace engine {
namespace {

// One table of quality levels, lowest first, serves every lookup, so an index from FindLevel also
// fits Level and Names.
constexpr float kLowResolutionScale = 0.75f;
constexpr int kAntiAliasingSamples = 4;

const std::vector<RenderQuality>& Levels() {
  // Built on the first call and kept until the program ends, so the references that Level returns
  // stay valid.
  static const std::vector<RenderQuality> levels = {
      {"Low", false, 0, false, kLowResolutionScale},
      {"Medium", false, kAntiAliasingSamples, true, 1},
      {"High", true, kAntiAliasingSamples, true, 1},
  };
  return levels;
}

}  // namespace

int RenderQuality::LevelCount() { return static_cast<int>(Levels().size()); }

const RenderQuality& RenderQuality::Level(int index) {
  // With three levels, -1 gives "Low" and 7 gives "High".
  return Levels()[static_cast<std::size_t>(std::clamp(index, 0, LevelCount() - 1))];
}

const std::vector<std::string>& RenderQuality::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const RenderQuality& level : Levels()) all.emplace_back(level.name);
    return all;
  }();
  return names;
}

int RenderQuality::FindLevel(std::string_view name) {
  for (int i = 0; i < LevelCount(); ++i) {
    // The match is exact, including upper and lower case.
    if (Levels()[static_cast<std::size_t>(i)].name == name) return i;
  }
  return -1;
}

}  // namespace engine
