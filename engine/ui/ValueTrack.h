// The track a slider's or a scrollbar's value runs along: a rectangle, one of its axes, and which
// end stands for 0; it turns a pointer into a fraction, a fraction into anchors, and a key into a
// step, so that both widgets read their direction the same way.
#pragma once

#include "engine/core/Argument.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class ValueTrack {
 public:
  // The track of a widget's direction, any enum with LeftToRight, RightToLeft, BottomToTop and
  // TopToBottom.
  template <class Direction>
  static ValueTrack Along(Direction direction) {
    return ValueTrack(direction == Direction::LeftToRight || direction == Direction::RightToLeft,
                      direction == Direction::RightToLeft || direction == Direction::TopToBottom);
  }

  bool IsHorizontal() const { return m_horizontal; }
  bool IsReversed() const { return m_reversed; }

  // How far along the track (0 at its start end, 1 at its far end) a screen point lies, limited
  // to the track.
  float FractionAt(const RectTransform& track, Vector2 screenPoint) const;
  // Anchors the part from one fraction to another of the way along its parent track, keeping its
  // anchors across the track.
  void Span(RectTransform& part, float from, float to) const;
  // 1 for a key move towards the far end, -1 towards the start, 0 for a move across the track.
  float StepOf(MoveDirection move) const;

  // Stores the settled value and redraws the widget, then raises onValueChanged with the value if
  // it moved and notify is set: a listener finds the widget already drawn at its new value.
  template <class Redraw>
  static void Settle(float& value, float settled, bool notify, Event& onValueChanged, Redraw redraw) {
    const bool changed = settled != value;
    value = settled;
    redraw();
    if (changed && notify) onValueChanged.Invoke(Argument(value));
  }

 private:
  ValueTrack(bool horizontal, bool reversed) : m_horizontal(horizontal), m_reversed(reversed) {}

  bool m_horizontal;
  bool m_reversed;
};

}  // namespace engine
