// Slider value limits, rounding, pointer and key input, and the fill and handle placement.
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnCreate() {
  Selectable::OnCreate();
  // Scene data may hold a value outside the limits; it is settled quietly before anyone listens.
  Set(m_value, false);
}

float Slider::NormalizedValue() const {
  if (Approximately(m_minValue, m_maxValue)) return 0;
  return InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetMinValue(float value) {
  m_minValue = value;
  Set(m_value, true);
}

void Slider::SetMaxValue(float value) {
  m_maxValue = value;
  Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  m_wholeNumbers = whole;
  Set(m_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(m_minValue, m_maxValue, fraction)); }

float Slider::Limit(float value) const {
  const float low = std::min(m_minValue, m_maxValue);
  const float high = std::max(m_minValue, m_maxValue);
  const float limited = Clamp(value, low, high);
  return m_wholeNumbers ? RoundHalfEven(limited) : limited;
}

void Slider::Set(float value, bool notify) {
  const float settled = Limit(value);
  const bool changed = settled != m_value;
  m_value = settled;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(Argument(m_value));
}

bool Slider::IsHorizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::IsReversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

bool Slider::OnMove(MoveDirection move) {
  const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
  if (horizontalMove != IsHorizontal() || !IsInteractable()) return false;
  const bool towardsEnd = (move == MoveDirection::Right || move == MoveDirection::Up) != IsReversed();
  const float step = m_wholeNumbers ? 1 : (m_maxValue - m_minValue) * 0.1f;
  SetValue(m_value + (towardsEnd ? step : -step));
  return true;
}

void Slider::FollowPointer(Vector2 screenPoint) {
  // The track is the area the handle or fill moves in: their parent, else the slider itself.
  const RectTransform* track = GetObject().GetComponent<RectTransform>();
  if (handleRect && handleRect->ParentRect())
    track = handleRect->ParentRect();
  else if (fillRect && fillRect->ParentRect())
    track = fillRect->ParentRect();
  if (track == nullptr) return;
  const Rect area = track->GetRect();
  const Vector2 local = track->WorldToLocal({screenPoint.x, screenPoint.y, 0});
  float fraction = IsHorizontal() ? InverseLerp(area.XMin(), area.XMax(), local.x)
                                  : InverseLerp(area.YMin(), area.YMax(), local.y);
  if (IsReversed()) fraction = 1 - fraction;
  SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals() {
  const float fraction = NormalizedValue();
  const float start = IsReversed() ? 1 - fraction : 0;
  const float end = IsReversed() ? 1 : fraction;
  const float at = IsReversed() ? 1 - fraction : fraction;
  if (RectTransform* fill = fillRect.Get()) {
    if (IsHorizontal())
      fill->SetAnchors({start, fill->anchorMin.y}, {end, fill->anchorMax.y});
    else
      fill->SetAnchors({fill->anchorMin.x, start}, {fill->anchorMax.x, end});
  }
  if (RectTransform* handle = handleRect.Get()) {
    if (IsHorizontal())
      handle->SetAnchors({at, handle->anchorMin.y}, {at, handle->anchorMax.y});
    else
      handle->SetAnchors({handle->anchorMin.x, at}, {handle->anchorMax.x, at});
  }
}

}  // namespace engine
