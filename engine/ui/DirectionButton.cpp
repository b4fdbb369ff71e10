// One button of the on-screen direction pad.
#include "engine/ui/DirectionButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {

void DirectionButton::OnCreate() {
  Button* button = GetObject().GetComponent<Button>();
  if (button == nullptr) return;
  Ref<DirectionButton> self(this);
  // The button raises its click only while it is interactable; the pad raises only while enabled.
  button->onClick.AddListener([self](const Argument&) {
    if (self && self->IsActiveAndEnabled()) self->Raise();
  });
}

void DirectionButton::Raise() { pressed.Invoke(direction); }

}  // namespace engine
