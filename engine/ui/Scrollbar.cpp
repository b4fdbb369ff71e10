// Scrollbar value, handle placement and pointer and key input.
#include "engine/ui/Scrollbar.h"

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Arrow keys move between a window's buttons, not onto the bars at its edges: scrolling follows
// the selection instead.
Scrollbar::Scrollbar() { navigation = NavigationMode::None; }

void Scrollbar::OnCreate() {
  Selectable::OnCreate();
  m_size = Clamp01(m_size);
  Set(m_value, false);
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
  m_size = Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  ValueTrack::Settle(m_value, Clamp01(value), notify, onValueChanged, [this] { UpdateVisuals(); });
}

bool Scrollbar::OnMove(MoveDirection move) {
  const float step = Track().StepOf(move);
  if (step == 0 || !IsInteractable()) return false;
  constexpr float kStep = 0.1f;
  SetValue(m_value + step * kStep);
  return true;
}

void Scrollbar::FollowPointer(Vector2 screenPoint) {
  const RectTransform* track = handleRect && handleRect->ParentRect()
                                   ? handleRect->ParentRect()
                                   : GetObject().GetComponent<RectTransform>();
  if (track == nullptr) return;
  const float fraction = Track().FractionAt(*track, screenPoint);
  // The pointer holds the handle by its middle, which travels over the track less one handle.
  const float travel = 1 - m_size;
  SetValue(travel > kEpsilon ? (fraction - m_size * 0.5f) / travel : 0);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (handle == nullptr) return;
  const float start = m_value * (1 - m_size);
  Track().Span(*handle, start, start + m_size);
}

}  // namespace engine
