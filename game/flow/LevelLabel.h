// A plain label that shows the active scene's name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class LevelLabel : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Text> m_text;  // the text label on the same object
};

}  // namespace game
