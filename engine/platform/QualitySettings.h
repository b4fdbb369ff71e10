// The graphics quality levels "Low", "Medium" and "High" and the one in use, which the renderer
// reads when it sets up its shadows, anti-aliasing and texture sizes.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  // The level names, lowest first; a level is its index in this list.
  static const std::vector<std::string>& Names();
  static int LevelCount();
  static int GetQualityLevel();
  // Switches to the level; an index outside the list is limited to it, with a log line.
  static void SetQualityLevel(int index);
};

}  // namespace engine
