// A line of dialogue shown as it is translated when another body walks into this object's 2D
// trigger area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class CustomLocalization : public engine::Component {
 public:
  // Shows the translation of the key, with no parameter filled in, and shows the speech panel.
  void ShowDialog();

  // Fields, in declared order; all scene-set.
  int npcId = 1;
  int dialogId = 0;
  engine::Ref<engine::Object> dialog;  // the speech panel
  engine::Ref<engine::Text> dialogText;

 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace game
