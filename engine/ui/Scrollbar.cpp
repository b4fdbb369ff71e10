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
  const float settled = Clamp01(value);
  const bool changed = settled != m_value;
  m_value = settled;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(Argument(m_value));
}

bool Scrollbar::IsHorizontal() const {
  return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::IsReversed() const {
  return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::OnMove(MoveDirection move) {
  const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
  if (horizontalMove != IsHorizontal() || !IsInteractable()) return false;
  const bool towardsEnd = (move == MoveDirection::Right || move == MoveDirection::Up) != IsReversed();
  constexpr float kStep = 0.1f;
  SetValue(m_value + (towardsEnd ? kStep : -kStep));
  return true;
}

void Scrollbar::FollowPointer(Vector2 screenPoint) {
  const RectTransform* track = handleRect && handleRect->ParentRect()
                                   ? handleRect->ParentRect()
                                   : GetObject().GetComponent<RectTransform>();
  if (track == nullptr) return;
  const Rect area = track->GetRect();
  const Vector2 local = track->WorldToLocal({screenPoint.x, screenPoint.y, 0});
  float fraction = IsHorizontal() ? InverseLerp(area.XMin(), area.XMax(), local.x)
                                  : InverseLerp(area.YMin(), area.YMax(), local.y);
  if (IsReversed()) fraction = 1 - fraction;
  // The pointer holds the handle by its middle, which travels over the track less one handle.
  const float travel = 1 - m_size;
  SetValue(travel > kEpsilon ? (fraction - m_size * 0.5f) / travel : 0);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (handle == nullptr) return;
  float start = m_value * (1 - m_size);
  float end = start + m_size;
  if (IsReversed()) {
    const float flippedStart = 1 - end;
    end = 1 - start;
    start = flippedStart;
  }
  if (IsHorizontal())
    handle->SetAnchors({start, handle->anchorMin.y}, {end, handle->anchorMax.y});
  else
    handle->SetAnchors({handle->anchorMin.x, start}, {handle->anchorMax.x, end});
}

}  // namespace engine
