// A push button: a click or a submit while it is selected raises its click event.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  // Scene-set: the operations a click runs.
  Event onClick;

  // Raises the click event, when the button is active, enabled and interactable.
  void Press();

  void OnPointerClick() override { Press(); }
  void OnSubmit() override { Press(); }
};

}  // namespace engine
