// A frame-rate label: the last frame's rate in whole frames per second of real time, not averaged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FPSDisplay : public engine::Component {
 public:
  // The whole frames per second that a frame of that many real seconds gives; 0 for a frame of no
  // length (the first frame, or a host that hands over none), which has no rate.
  static int FrameRate(float unscaledSeconds);

 protected:
  void OnUpdate() override;

 public:
  // Fields, in declared order.
  int avgFrameRate = 0;
  engine::Ref<engine::Text> display_Text;
};

}  // namespace game
