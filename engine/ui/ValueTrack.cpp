// Pointer, anchor and key arithmetic along a widget's track.
#include "engine/ui/ValueTrack.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Converts between a widget's value and its place on the track. Pointer positions and key moves
// are read, and anchors written, with the same reversal, so the directions agree.
float ValueTrack::FractionAt(const RectTransform& track, Vector2 screenPoint) const {
  const Rect area = track.GetRect();
  const Vector2 local = track.WorldToLocal({screenPoint.x, screenPoint.y, 0});
  const float fraction = m_horizontal ? InverseLerp(area.XMin(), area.XMax(), local.x)
                                      : InverseLerp(area.YMin(), area.YMax(), local.y);
  return m_reversed ? 1 - fraction : fraction;
}

void ValueTrack::Span(RectTransform& part, float from, float to) const {
  // Reversing also swaps the ends, which keeps start at or below end: 0 to 0.25 becomes 0.75 to 1.
  const float start = m_reversed ? 1 - to : from;
  const float end = m_reversed ? 1 - from : to;
  if (m_horizontal)
    part.SetAnchors({start, part.anchorMin.y}, {end, part.anchorMax.y});
  else
    part.SetAnchors({part.anchorMin.x, start}, {part.anchorMax.x, end});
}

float ValueTrack::StepOf(MoveDirection move) const {
  const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
  if (horizontalMove != m_horizontal) return 0;
  // On a reversed horizontal track, Left gives false != true, so it steps by 1.
  const bool towardsEnd = (move == MoveDirection::Right || move == MoveDirection::Up) != m_reversed;
  return towardsEnd ? 1 : -1;
}

}  // namespace engine
