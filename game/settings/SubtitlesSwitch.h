// The subtitles switch of the settings: a tick box showing the stored choice, which the cut-scenes
// and briefings read when they start; off keeps their labels hidden while the subtitles' timing
// still runs, so a cut-scene lasts as long either way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class SubtitlesSwitch : public engine::Component {
 public:
  // Whether the stored choice shows subtitles; on until the player turns them off.
  static bool SubtitlesOn();

  // Stores the choice at once. Bound to the tick box's change.
  void SetSubtitles(bool on);

 protected:
  void OnCreate() override;

 public:
  // Fields, in declared order.
  engine::Ref<engine::Toggle> subtitlesToggle;
};

}  // namespace game
