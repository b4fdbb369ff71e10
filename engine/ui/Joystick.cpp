// The joystick's drag within its circle, its dead zone and its spring-back.
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::SetValue(Vector2 value) {
  const float length = value.Length();
  if (length > 1) value = value / length;
  if (value == m_value) return;
  m_value = value;
  PlaceKnob();
  onValueChanged.Invoke();
}

void Joystick::OnUpdate() {
  if (!IsHeld() || !IsInteractable()) SetValue({0, 0});
}

void Joystick::OnDisable() {
  Selectable::OnDisable();
  SetValue({0, 0});
}

Vector2 Joystick::DeflectionAt(Vector2 screenPoint) const {
  const auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return {};
  const Rect area = rect->GetRect();
  const float radius = std::min(area.width, area.height) / 2;
  if (radius <= 0) return {};
  const Vector2 centre{area.x + area.width / 2, area.y + area.height / 2};
  const Vector2 offset = (rect->WorldToLocal({screenPoint.x, screenPoint.y, 0}) - centre) / radius;
  const float length = offset.Length();
  const float zone = std::clamp(deadZone, 0.0f, 0.9f);
  if (length <= zone) return {};
  // Past the dead zone the deflection grows from 0 at its edge to 1 at the rim.
  return offset * ((std::min(length, 1.0f) - zone) / (1 - zone) / length);
}

void Joystick::FollowPointer(Vector2 screenPoint) {
  if (!IsInteractable()) return;
  SetValue(DeflectionAt(screenPoint));
}

void Joystick::PlaceKnob() {
  RectTransform* knob = handleRect.Get();
  const auto* rect = GetObject().GetComponent<RectTransform>();
  if (knob == nullptr || rect == nullptr) return;
  const Rect area = rect->GetRect();
  const float radius = std::min(area.width, area.height) / 2;
  // The knob's centre travels up to the rim less its own half size, so it never leaves the base.
  const float travel = std::max(0.0f, radius - std::min(knob->Size().x, knob->Size().y) / 2);
  knob->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  knob->SetAnchoredPosition(m_value * travel);
}

}  // namespace engine
