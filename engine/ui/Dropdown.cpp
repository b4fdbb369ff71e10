// Dropdown options, value, caption and the open list.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Keeps a list of option texts, the index of the chosen one, its caption and whether the list is
// open. Value changes run through Set, which limits the index, stores it, refreshes the caption
// and raises the event last, so listeners see the finished state. While the list is open, OnMove
// shifts only the highlight, which becomes the value when OnSubmit hands it to ChooseItem.
void Dropdown::OnCreate() {
  Selectable::OnCreate();
  Set(m_value, false);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  m_expanded = false;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  m_options = std::move(options);
  // A shorter list can move the value and so raise the event: value 4 with three options settles
  // on 2.
  Set(m_value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  m_options.insert(m_options.end(), options.begin(), options.end());
  // Appending cannot put the value out of range, but a formerly empty list now has a text to show.
  RefreshShownValue();
}

void Dropdown::ClearOptions() { SetOptions({}); }

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

int Dropdown::Limit(int index) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (m_options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
  const int settled = Limit(index);
  const bool changed = settled != m_value;
  m_value = settled;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(Argument(m_value));
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (caption == nullptr) return;
  caption->SetText(m_options.empty() ? std::string() : m_options[static_cast<size_t>(m_value)]);
}

void Dropdown::Show() {
  if (m_options.empty()) return;
  m_expanded = true;
  m_highlighted = m_value;
}

void Dropdown::Hide() { m_expanded = false; }

Rect Dropdown::ItemRect(int index) const {
  const RectTransform* rect = GetObject().GetComponent<RectTransform>();
  const Rect own = rect ? rect->GetRect() : Rect{};
  // With a bottom edge at -15 and height 30, entry 0 spans -45 to -15 and entry 1 spans -75 to
  // -45.
  return {own.XMin(), own.YMin() - static_cast<float>(index + 1) * own.height, own.width, own.height};
}

int Dropdown::ItemAt(Vector2 screenPoint) const {
  const RectTransform* rect = GetObject().GetComponent<RectTransform>();
  if (!m_expanded || rect == nullptr) return -1;
  const Vector2 local = rect->WorldToLocal({screenPoint.x, screenPoint.y, 0});
  for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
    if (ItemRect(i).Contains(local)) return i;
  }
  return -1;
}

void Dropdown::ChooseItem(int index) {
  // Closed first, so value listeners find the list shut.
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (m_expanded)
    Hide();
  else
    Show();
}

void Dropdown::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (m_expanded)
    ChooseItem(m_highlighted);
  else
    Show();
}

bool Dropdown::OnMove(MoveDirection move) {
  if (!m_expanded) return false;
  if (move == MoveDirection::Up) m_highlighted = std::max(0, m_highlighted - 1);
  if (move == MoveDirection::Down)
    m_highlighted = std::min(static_cast<int>(m_options.size()) - 1, m_highlighted + 1);
  // Left and right are consumed too, so the selection cannot leave an open list.
  return true;
}

}  // namespace engine
