// Interactable state, state colours and navigation by geometry.
#include "engine/ui/Selectable.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A widget's state and tint are worked out anew at each query from its own flag, the canvas groups
// above it and the pointer and selection flags, so no stored state has to be kept in step.
// Navigation turns a move into a direction, if the widget's mode permits it, and scores the
// world's other widgets by the place of their centres. Selecting goes through the event system
// rather than setting the flag here.
Vector2 CenterOf(const Selectable& selectable) {
  const RectTransform* rect = selectable.GetObject().GetComponent<RectTransform>();
  const Vector3 center = rect ? rect->WorldCenter() : selectable.GetTransform().Position();
  return {center.x, center.y};
}

}  // namespace

Vector2 MoveVector(MoveDirection move) {
  switch (move) {
    case MoveDirection::Left:
      return Vector2::Left();
    case MoveDirection::Right:
      return Vector2::Right();
    case MoveDirection::Up:
      return Vector2::Up();
    case MoveDirection::Down:
      return Vector2::Down();
  }
  return Vector2::Zero();
}

void Selectable::OnCreate() {
  // A graphic chosen in the scene is kept. Subclasses that override OnCreate must call this one,
  // as Scrollbar and Slider do, to get the fallback.
  if (targetGraphic.IsNone()) targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // A widget disabled while held would otherwise still count as pressed when enabled again.
  m_pointerInside = false;
  m_pointerDown = false;
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(GetObject()); }

SelectionState Selectable::CurrentSelectionState() const {
  return SelectionStateUnderGroups(CanvasGroup::InteractableOf(GetObject()));
}

// The order of the tests is the priority. A held pointer that slides off the widget no longer
// counts as pressed, and the state falls to Selected or Normal.
SelectionState Selectable::SelectionStateUnderGroups(bool groupsInteractable) const {
  if (!interactable || !groupsInteractable) return SelectionState::Disabled;
  if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
  if (m_pointerInside) return SelectionState::Highlighted;
  if (m_selected) return SelectionState::Selected;
  return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
  Color tint = normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = pressedColor;
      break;
    case SelectionState::Selected:
      tint = selectedColor;
      break;
    case SelectionState::Disabled:
      tint = disabledColor;
      break;
  }
  return tint * colorMultiplier;
}

void Selectable::Select() {
  EventSystem* eventSystem = EventSystem::Current(GetWorld());
  if (eventSystem == nullptr) {
    Log::Warning("Cannot select ", this, ": the scene has no active event system");
    return;
  }
  eventSystem->SetSelectedGameObject(&GetObject());
}

// Tries every Selectable in the world. Going right, a widget offset by (100, 0) scores 100 / 10000
// = 0.01 and one at (60, 60) scores 60 / 7200, about 0.0083, so the straight one wins although it
// is farther away. On a tie the first one found stays.
Selectable* Selectable::FindSelectable(Vector2 direction) const {
  const Vector2 from = CenterOf(*this);
  const Vector2 way = direction.Normalized();
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* candidate : GetWorld().FindComponents<Selectable>()) {
    if (candidate == this || !candidate->IsActiveAndEnabled() || !candidate->IsInteractable()) continue;
    // None works both ways: such a widget is not left by a move and is not reached by one either.
    if (candidate->navigation == NavigationMode::None) continue;
    const Vector2 offset = CenterOf(*candidate) - from;
    const float ahead = Dot(offset, way);
    // Drops widgets behind or exactly beside this one. It also drops those with the same centre,
    // for which the score would divide by zero.
    if (ahead <= kEpsilon) continue;
    // The cosine of the angle off the direction over the distance: near and straight ahead wins.
    const float score = ahead / offset.SqrLength();
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

// The mode limits only which moves may leave; the neighbour found may still lie at a slant.
Selectable* Selectable::FindSelectableOnMove(MoveDirection move) const {
  const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
  switch (navigation) {
    case NavigationMode::None:
      return nullptr;
    case NavigationMode::Horizontal:
      if (!horizontalMove) return nullptr;
      break;
    case NavigationMode::Vertical:
      if (horizontalMove) return nullptr;
      break;
    case NavigationMode::Automatic:
      break;
  }
  return FindSelectable(MoveVector(move));
}

}  // namespace engine
