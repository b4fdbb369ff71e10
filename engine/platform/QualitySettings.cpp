// The quality level in use, kept for the process.
#include "engine/platform/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// A fresh install starts at the lightest level, which every renderer draws in time; the settings
// apply the player's choice at once.
int g_level = 0;

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names = {"Low", "Medium", "High"};
  return names;
}

int QualitySettings::LevelCount() { return static_cast<int>(Names().size()); }

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int index) {
  const int last = LevelCount() - 1;
  if (index < 0 || index > last) {
    const int limited = index < 0 ? 0 : last;
    Log::Warning("Quality level ", index, " is not one of the ", LevelCount(), " levels; using ", limited,
                 " (", Names()[limited], ")");
    index = limited;
  }
  g_level = index;
}

}  // namespace engine
