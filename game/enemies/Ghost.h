// A decorative figure that walks to and fro along its x axis and carries the name a dialogue
// trigger shows when it touches one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class Ghost : public engine::Component {
 protected:
  void OnUpdate() override;

 private:
  static constexpr float kTurnX = 6.0f;
  static constexpr float kStep = 0.1f;  // per frame, whatever the frame rate

  // Fields, in declared order.
 public:
  std::string ghostName = "Franky";
  int moveDir = 1;  // +1 or -1
};

}  // namespace game
