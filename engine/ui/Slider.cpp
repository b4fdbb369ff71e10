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
  ValueTrack::Settle(m_value, Limit(value), notify, onValueChanged, [this] { UpdateVisuals(); });
}

bool Slider::OnMove(MoveDirection move) {
  const float step = Track().StepOf(move);
  if (step == 0 || !IsInteractable()) return false;
  const float stepSize = m_wholeNumbers ? 1 : (m_maxValue - m_minValue) * 0.1f;
  SetValue(m_value + step * stepSize);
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
  SetNormalizedValue(Track().FractionAt(*track, screenPoint));
}

void Slider::UpdateVisuals() {
  const float fraction = NormalizedValue();
  const ValueTrack track = Track();
  if (RectTransform* fill = fillRect.Get()) track.Span(*fill, 0, fraction);
  if (RectTransform* handle = handleRect.Get()) track.Span(*handle, fraction, fraction);
}

}  // namespace engine
