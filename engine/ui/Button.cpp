// Button clicks.
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
