// Two lines of one character taking turns: every body that walks into this object's 2D trigger
// area flips the line between 0 and 1 and points the localized label at it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedText;
}  // namespace engine

namespace game {

class DialogTextQuickConnect : public engine::Component {
 public:
  // Flips the line and connects the label to its key; from a scene value of 0 the first entry
  // shows line 1.
  void FlipAndConnect();

  // Fields, in declared order.
  int npcId = 1;                                      // scene-set
  int dialogId = 0;                                   // flipped between 0 and 1 on every entry
  engine::Ref<engine::LocalizedText> dialogLocalize;  // scene-set

 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace game
