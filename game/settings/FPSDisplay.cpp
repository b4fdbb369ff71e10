// The frame-rate label.
#include "game/settings/FPSDisplay.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

int FPSDisplay::FrameRate(float unscaledSeconds) {
  if (!(unscaledSeconds > 0)) return 0;
  const double rate = std::floor(1.0 / static_cast<double>(unscaledSeconds));
  // A frame shorter than an int's worth of rates is a clock's glitch, not a real rate.
  return rate >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(rate);
}

void FPSDisplay::OnUpdate() {
  avgFrameRate = FrameRate(GetTime().UnscaledDeltaTime());
  if (display_Text) display_Text->SetText(std::to_string(avgFrameRate) + " FPS");
}

}  // namespace game
