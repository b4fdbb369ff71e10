// An on-screen joystick: a finger or the mouse drags its knob within the circle inscribed in its
// rectangle, giving a deflection of -1..1 on each axis (x right, y up, never longer than 1); let
// go, it springs back to the centre at once and reports (0, 0).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
class UiTypeRegistrar;

class Joystick : public Selectable {
 public:
  // Scene-set: the knob, a rectangle inside the joystick's own, moved to show the deflection.
  Ref<RectTransform> handleRect;
  // Share of the radius around the centre that reads as no deflection, so a resting thumb does not
  // drift the view; the rest of the way is rescaled to reach 1 at the rim.
  float deadZone = 0.1f;
  // Raised with no argument whenever the deflection changes; listeners read Value().
  Event onValueChanged;

  Vector2 Value() const { return m_value; }
  // Sets the deflection (limited to the unit circle) and moves the knob; raises onValueChanged when
  // it changes.
  void SetValue(Vector2 value);

  void OnPointerDown(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  void OnDrag(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  bool TakesDrag() const override { return true; }

 protected:
  // Springs back once the pointer that held it is let go.
  void OnUpdate() override;
  void OnDisable() override;

 private:
  friend class UiTypeRegistrar;  // registers the scene-set fields

  // The deflection a screen point gives: its offset from the centre over the radius.
  Vector2 DeflectionAt(Vector2 screenPoint) const;
  void FollowPointer(Vector2 screenPoint);
  void PlaceKnob();

  Vector2 m_value;
};

}  // namespace engine
