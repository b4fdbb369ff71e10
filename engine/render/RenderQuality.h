// The graphics quality levels: what each one draws. "Low" has no shadows, no anti-aliasing and a
// reduced resolution scale; "Medium" adds anti-aliasing and fog; "High" adds a soft shadow from
// the key light. All three keep the board readable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RenderQuality {
  std::string_view name;
  bool shadows = false;
  int msaaSamples = 0;  // 0 or 1: no anti-aliasing
  bool fog = false;
  float resolutionScale = 1;  // of the drawable size; the picture is scaled up to fill it

  // The number of levels, lowest first.
  static int LevelCount();
  // The level at the index; an index outside the list is limited to it.
  static const RenderQuality& Level(int index);
  // The level names, lowest first, as the settings show them.
  static const std::vector<std::string>& Names();
  // The index of the level with the name, or -1.
  static int FindLevel(std::string_view name);
};

}  // namespace engine
