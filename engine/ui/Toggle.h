// A tick box: a click or a submit flips it; its tick mark shows while it is on.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiTypeRegistrar;

class Graphic;

class Toggle : public Selectable {
 public:
  // Scene-set: the tick mark, drawn only while on.
  Ref<Graphic> graphic;
  // Raised with the new state (a bool) whenever it changes.
  Event onValueChanged;

  bool IsOn() const { return m_isOn; }
  // Changes the state and raises onValueChanged when it differs.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick() override;
  void OnSubmit() override;

 protected:
  void OnCreate() override;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  void ShowTick();

  bool m_isOn = true;
};

}  // namespace engine
