// Tick box state and its tick mark.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

// Keeps the on state and the tick in step: OnCreate and both setters end in ShowTick, while clicks
// and submits go through SetIsOn, which ignores an unchanged value.
void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowTick();
}

void Toggle::SetIsOn(bool on) {
  if (on == m_isOn) return;
  SetIsOnWithoutNotify(on);
  // Listeners run after the tick is updated.
  onValueChanged.Invoke(Argument(m_isOn));
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  m_isOn = on;
  ShowTick();
}

void Toggle::OnPointerClick() {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnSubmit() { OnPointerClick(); }

void Toggle::ShowTick() {
  if (Graphic* tick = graphic.Get()) tick->SetEnabled(m_isOn);
}

}  // namespace engine
