// The walking character's lockpicks, apart from the board's: a count shown on a text label.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Inventar : public engine::Component {
 public:
  int _lpCount() const { return lpCount; }
  // Stores the count and shows it in decimal on lpCountText.
  void _lpCount(int count);

 protected:
  void OnFirstEnable() override;

  // Fields, in declared order.
 public:
  engine::Ref<engine::Image> uiTexture;  // shown when the character first appears
  engine::Ref<engine::Text> lpCountText;
  int lpCount = 3;
};

}  // namespace game
