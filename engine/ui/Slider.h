// A slider: a value between a minimum and a maximum, set by dragging its handle, by the arrow keys
// along its direction while selected, or by code; optionally kept to whole numbers.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueTrack.h"

namespace engine {

class UiTypeRegistrar;

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  // Scene-set: the fill grows from the start to the value; the handle sits at the value.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Raised with the new value (a float) whenever it changes.
  Event onValueChanged;

  float MinValue() const { return m_minValue; }
  float MaxValue() const { return m_maxValue; }
  bool WholeNumbers() const { return m_wholeNumbers; }
  float Value() const { return m_value; }
  // The value as a fraction 0..1 of the way from the minimum to the maximum.
  float NormalizedValue() const;

  // Each keeps the value within the limits (and whole), raising onValueChanged if it moves.
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);
  // Limits the value to min..max and, for whole numbers, rounds it with an exact half going to
  // the even neighbour (2.5 gives 2, 3.5 gives 4); raises onValueChanged when the result differs.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetNormalizedValue(float fraction);

  void OnPointerDown(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  void OnDrag(Vector2 screenPoint) override { FollowPointer(screenPoint); }
  bool TakesDrag() const override { return true; }
  // A move along the slider steps it (by 1 for whole numbers, else a tenth of the range); a move
  // across it leaves for a neighbour.
  bool OnMove(MoveDirection move) override;

 protected:
  void OnCreate() override;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  ValueTrack Track() const { return ValueTrack::Along(direction); }
  float Limit(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(Vector2 screenPoint);
  void UpdateVisuals();

  float m_minValue = 0;
  float m_maxValue = 1;
  bool m_wholeNumbers = false;
  float m_value = 0;
};

}  // namespace engine
