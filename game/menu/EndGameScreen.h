// The end-of-game summary: the player's lifetime statistics placed in a localized text.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedText;
}

namespace game {

class EndGameScreen : public engine::Component {
 public:
  // The scene that follows the summary.
  static constexpr const char* kEndingScene = "Cutscene_End";
  // The missions of the game, shown as they are.
  static constexpr const char* kMissionsTotal = "40";

  // Loads the ending cut-scene; bound to the summary's button.
  void PlayEnding();

 protected:
  void OnFirstEnable() override;

 public:
  // Fields, in declared order.
  engine::Ref<engine::LocalizedText> localizeEnd;  // the text on the same object
};

}  // namespace game
