// A line of dialogue spoken to a ghost: when a body with a Ghost walks into this object's 2D
// trigger area, the line is shown with the ghost's name in it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class DialogNpc : public engine::Component {
 public:
  // Shows the translation of the key with every "{ghostName}" replaced, and shows the speech panel.
  void ShowDialog(const std::string& ghostName);

  // Fields, in declared order; all scene-set.
  int npcId = 1;
  int dialogId = 1;
  engine::Ref<engine::Object> dialog;  // the speech panel
  engine::Ref<engine::Text> dialogText;

 protected:
  // A body without a Ghost shows nothing.
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace game
