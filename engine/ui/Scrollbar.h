// A scrollbar: a handle whose position (value 0..1) and length (size 0..1, the visible share of a
// scroll view's content) it shows; dragging it moves the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueTrack.h"

namespace engine {

class UiTypeRegistrar;

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable {
 public:
  Scrollbar();

  // Scene-set.
  Ref<RectTransform> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  // Raised with the new value (a float) whenever it changes.
  Event onValueChanged;

  float Value() const { return m_value; }
  float Size() const { return m_size; }
  // Limits the value to 0..1 and raises onValueChanged when it moves.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetSize(float size);

  void OnPointerDown(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  void OnDrag(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  bool TakesDrag() const override { return true; }
  // A move along the bar steps it by a tenth; a move across it leaves for a neighbour.
  bool OnMove(MoveDirection move) override;

 protected:
  void OnCreate() override;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  ValueTrack Track() const { return ValueTrack::Along(direction); }
  void Set(float value, bool notify);
  void FollowPointer(Vector2 screenPoint);
  void UpdateVisuals();

  float m_value = 0;
  float m_size = 0.2f;
};

}  // namespace engine
