// The key that presses a button.
#include "game/flow/ButtonKey.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonKey::OnUpdate() {
  if (!button || !GetWorld().Module<engine::Input>().GetButtonDown(inputButton)) return;
  // Press() refuses a button that is hidden, disabled or locked by its canvas, as a tap would be.
  button->Press();
}

}  // namespace game
