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
  // In single precision, as the frame time comes: a frame of 0.1 s gives 10, not 9.99999985.
  const float rate = std::floor(1.0f / unscaledSeconds);
  // A frame shorter than an int's worth of rates is a clock's glitch, not a real rate.
  return rate >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                     : static_cast<int>(rate);
}

void FPSDisplay::OnUpdate() {
  avgFrameRate = FrameRate(GetTime().UnscaledDeltaTime());
  if (display_Text) display_Text->SetText(std::to_string(avgFrameRate) + " FPS");
}

}  // namespace game
