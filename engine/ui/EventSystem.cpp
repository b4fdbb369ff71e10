// Selection, pointer and touch dispatch, and navigation.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns each frame's mouse, touch and key input into calls on widgets. Process runs the layout
// pass first, because hit tests search the canvas list it leaves in m_canvases. Each mouse or
// finger press then goes through Press, Hold and Release, which share one PointerState, and keys
// come last, acting on whatever selection the presses left. The pressed, hovered and selected
// flags live on the widgets themselves, so whatever ends a press or moves the selection must also
// clear them there.
constexpr float kAxisPressed = 0.5f;

// Climbs from the graphic hit to the nearest active, enabled widget, so a hit on a button's label
// finds the button. A widget that is not interactable is still returned, which keeps a press from
// passing through to a widget above it.
Selectable* HandlerOf(const Graphic* graphic) {
  if (graphic == nullptr) return nullptr;
  for (Object* o = &graphic->GetObject(); o != nullptr; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      auto* selectable = ComponentAs<Selectable>(component.get());
      if (selectable != nullptr && selectable->IsActiveAndEnabled()) return selectable;
    }
  }
  return nullptr;
}

// A disabled scroll view is passed over, so a drag can still reach an enabled one further up.
ScrollRect* ScrollViewOf(const Graphic* graphic) {
  if (graphic == nullptr) return nullptr;
  for (Object* o = &graphic->GetObject(); o != nullptr; o = o->Parent()) {
    auto* view = o->GetComponent<ScrollRect>();
    if (view != nullptr && view->IsActiveAndEnabled()) return view;
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current(World& world) {
  for (EventSystem* eventSystem : world.FindComponents<EventSystem>()) {
    if (eventSystem->IsActiveAndEnabled()) return eventSystem;
  }
  return nullptr;
}

// Fills only an empty selection. OnDisable leaves m_selected alone, so enabling again does not
// jump back to firstSelected.
void EventSystem::OnEnable() {
  if (m_selected.IsNone() && firstSelected) SetSelectedGameObject(firstSelected.Get());
}

void EventSystem::OnDisable() { ReleaseAll(); }

void EventSystem::SetSelectedGameObject(Object* object) {
  Object* previous = m_selected.Get();
  if (previous == object) return;
  if (previous != nullptr) {
    if (auto* selectable = previous->GetComponent<Selectable>()) selectable->m_selected = false;
  }
  m_selected = object;
  if (object == nullptr) return;
  // Reached only for a real object, so clearing the selection keeps the last one for Reselect.
  m_lastSelected = object;
  if (auto* selectable = object->GetComponent<Selectable>()) selectable->m_selected = true;
}

void EventSystem::UpdateModules() {
  ReleaseAll();
  const Input& input = GetWorld().Module<Input>();
  // A direction already past the threshold is recorded as held, so Navigate ignores it until it
  // drops below 0.5 and is pressed again.
  m_horizontalHeld = std::fabs(input.GetAxisRaw("Horizontal")) >= kAxisPressed;
  m_verticalHeld = std::fabs(input.GetAxisRaw("Vertical")) >= kAxisPressed;
}

void EventSystem::ReleaseAll() {
  auto letGo = [](PointerState& pointer) {
    if (Selectable* pressed = pointer.pressed.Get()) pressed->m_pointerDown = false;
    if (ScrollRect* view = pointer.scrollView.Get(); view && pointer.dragging) view->EndDrag();
    pointer = PointerState{};
  };
  letGo(m_mouse);
  for (PointerState& touch : m_touches) letGo(touch);
  // Fingers still on the screen lose their state here; DispatchTouches then ignores them until
  // they begin a new touch.
  m_touches.clear();
  UpdateHover(nullptr);
}

void EventSystem::ForceLayoutUpdate() {
  m_canvases.clear();
  for (Canvas* canvas : UpdateCanvases(GetWorld())) m_canvases.emplace_back(canvas);
}

void EventSystem::Process() {
  ForceLayoutUpdate();
  Input& input = GetWorld().Module<Input>();
  // The input module moves the pointer with the first finger too; fingers are handled as touches,
  // so a tap is not taken twice.
  if (!input.IsPointerFromTouch()) DispatchMouse(input);
  DispatchTouches(input);
  if (sendNavigationEvents) Navigate(input);
}

Graphic* EventSystem::RaycastAll(Vector2 screenPoint) const {
  // The list is in drawing order, so walking it backwards tests the canvas drawn last, the
  // frontmost, first. A canvas may have gone since the layout pass, hence the check of each
  // reference.
  for (auto canvas = m_canvases.rbegin(); canvas != m_canvases.rend(); ++canvas) {
    const Canvas* live = canvas->Get();
    if (live == nullptr) continue;
    if (Graphic* hit = live->Raycast(screenPoint)) return hit;
  }
  return nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 screenPoint) const {
  return HandlerOf(RaycastAll(screenPoint));
}

// Scales layout pixels to device pixels: 10 at a ratio of 2 gives 20. A ratio of zero or less
// counts as 1.
float EventSystem::DragThreshold() const {
  const float ratio = GetWorld().Module<Input>().DevicePixelRatio();
  return static_cast<float>(pixelDragThreshold) * (ratio > 0 ? ratio : 1);
}

void EventSystem::DispatchMouse(Input& input) {
  const Vector2 position = input.PointerPosition();
  UpdateHover(SelectableAt(position));
  if (input.GetPointerButtonDown()) {
    Press(m_mouse, position);
    if (TakesItsDrag(m_mouse)) input.ClaimPointerPress();
  }
  else if (m_mouse.down && input.GetPointerButton())
    Hold(m_mouse, position, true);
  // A release this frame, or a button found up without one (its release was lost), ends the press.
  if (m_mouse.down && (input.GetPointerButtonUp() || !input.GetPointerButton())) {
    // Runs in the same call as Press when both happen within one frame, so a very quick click
    // still counts.
    Release(m_mouse, position, true, true);
  }
}

void EventSystem::DispatchTouches(Input& input) {
  const int count = input.TouchCount();
  for (int i = 0; i < count; ++i) {
    const Touch touch = input.GetTouch(i);
    // Fingers are matched by id, since a finger's index can change between frames as others lift.
    auto found = std::find_if(m_touches.begin(), m_touches.end(),
                              [&](const PointerState& state) { return state.touchId == touch.id; });
    if (found == m_touches.end()) {
      if (touch.phase != TouchPhase::Began) continue;  // a finger from before UpdateModules
      m_touches.push_back(PointerState{});
      found = m_touches.end() - 1;
    }
    PointerState& pointer = *found;
    switch (touch.phase) {
      case TouchPhase::Began:
        Press(pointer, touch.position);
        // Set after Press, which resets the whole state, id included.
        pointer.touchId = touch.id;
        if (TakesItsDrag(pointer)) input.ClaimTouch(touch.id);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (pointer.down) Hold(pointer, touch.position, false);
        break;
      case TouchPhase::Ended:
        Release(pointer, touch.position, false, true);
        break;
      case TouchPhase::Canceled:
        // A cancelled touch ends its drag and clears its flags like a lifted finger, but never
        // clicks.
        Release(pointer, touch.position, false, false);
        break;
    }
  }
  // Release resets the state, so ended fingers have down false and are dropped here, after the
  // loop has finished with its iterators.
  std::erase_if(m_touches, [](const PointerState& state) { return !state.down; });
}

void EventSystem::Press(PointerState& pointer, Vector2 position) {
  pointer = PointerState{};
  pointer.down = true;
  pointer.pressPosition = position;
  // An open dropdown list is in front of everything: a press on an entry may choose it, and a
  // press anywhere else only closes the list.
  if (Dropdown* open = ExpandedDropdown()) {
    pointer.openList = open;
    pointer.listItem = open->ItemAt(position);
    // openList stays set, so Hold ignores the rest of this press and Release, with listItem at -1,
    // chooses nothing. The press that closes a list therefore clicks no widget.
    if (pointer.listItem < 0) open->Hide();
    return;
  }
  const Graphic* hit = RaycastAll(position);
  // Recorded before the widget check, so a drag that starts on plain content or a non-interactable
  // widget still scrolls.
  pointer.scrollView = ScrollViewOf(hit);
  Selectable* target = HandlerOf(hit);
  if (target == nullptr || !target->IsInteractable()) {
    SetSelectedGameObject(nullptr);
    return;
  }
  // Selected before the click, so a click handler can ask which widget was pressed.
  SetSelectedGameObject(&target->GetObject());
  pointer.pressed = target;
  pointer.eligibleForClick = true;
  target->m_pointerDown = true;
  target->m_pointerInside = true;
  target->OnPointerDown(position);
}

bool EventSystem::TakesItsDrag(const PointerState& pointer) {
  const Selectable* pressed = pointer.pressed.Get();
  return pressed != nullptr && pressed->TakesDrag();
}

void EventSystem::Hold(PointerState& pointer, Vector2 position, bool isMouse) {
  if (pointer.openList) return;
  Selectable* pressed = pointer.pressed.Get();
  // A widget that follows its own drag, such as a joystick, takes precedence: returning here keeps
  // the scroll view around it still.
  if (pressed != nullptr && pressed->TakesDrag()) {
    if (pressed->IsInteractable()) pressed->OnDrag(position);
    return;
  }
  ScrollRect* view = pointer.scrollView.Get();
  if (view != nullptr && !pointer.dragging && Distance(position, pointer.pressPosition) >= DragThreshold()) {
    // The press turns into a drag of the scroll view; the widget under it no longer gets a click.
    pointer.dragging = true;
    pointer.eligibleForClick = false;
    if (pressed != nullptr) pressed->m_pointerDown = false;
    // The drag begins at the press point and Drag below passes the current one, so the distance
    // travelled before the threshold is not lost.
    view->BeginDrag(pointer.pressPosition);
  }
  if (view != nullptr && pointer.dragging) view->Drag(position);
  // UpdateHover keeps this flag for the mouse; a finger has no hover, so its flag is worked out
  // here.
  if (pressed != nullptr && !isMouse) pressed->m_pointerInside = SelectableAt(position) == pressed;
}

void EventSystem::Release(PointerState& pointer, Vector2 position, bool isMouse, bool allowClick) {
  // The state is copied and cleared before any handler runs, so a handler that calls ReleaseAll
  // finds this pointer already up, and the code below works from the copy.
  const PointerState ended = pointer;
  pointer = PointerState{};
  if (Dropdown* list = ended.openList.Get()) {
    // Press and release must meet on the same entry: pressing entry 2 and letting go on entry 3
    // chooses nothing. The list may also have closed in between.
    if (allowClick && ended.listItem >= 0 && list->IsExpanded() && list->ItemAt(position) == ended.listItem) {
      list->ChooseItem(ended.listItem);
    }
    return;
  }
  if (ScrollRect* view = ended.scrollView.Get(); view && ended.dragging) view->EndDrag();
  Selectable* pressed = ended.pressed.Get();
  if (pressed == nullptr) return;
  pressed->m_pointerDown = false;
  if (!isMouse) pressed->m_pointerInside = false;
  // Interactability is checked again because it can change while the press is held. Comparing
  // widgets rather than graphics lets a press on a button's picture and a release on its label
  // still click.
  if (allowClick && ended.eligibleForClick && pressed->IsInteractable() &&
      SelectableAt(position) == pressed) {
    pressed->OnPointerClick();
  }
}

void EventSystem::UpdateHover(Selectable* over) {
  Selectable* previous = m_hovered.Get();
  if (previous == over) return;
  if (previous != nullptr) previous->m_pointerInside = false;
  m_hovered = over;
  if (over != nullptr) over->m_pointerInside = true;
}

void EventSystem::Navigate(const Input& input) {
  const float horizontal = input.GetAxisRaw("Horizontal");
  const float vertical = input.GetAxisRaw("Vertical");
  const bool horizontalActive = std::fabs(horizontal) >= kAxisPressed;
  const bool verticalActive = std::fabs(vertical) >= kAxisPressed;
  // One move per press: only a direction that was not held last frame moves the selection.
  const bool horizontalPressed = horizontalActive && !m_horizontalHeld;
  const bool verticalPressed = verticalActive && !m_verticalHeld;
  // Both axes are stored even when only one moves the selection. With a new press of 0.9 right and
  // 0.6 up, the move is Right, and Up does not follow next frame. Equal strengths go to the
  // vertical axis.
  m_horizontalHeld = horizontalActive;
  m_verticalHeld = verticalActive;
  if (horizontalPressed && (!verticalPressed || std::fabs(horizontal) > std::fabs(vertical))) {
    Move(horizontal > 0 ? MoveDirection::Right : MoveDirection::Left);
  } else if (verticalPressed) {
    Move(vertical > 0 ? MoveDirection::Up : MoveDirection::Down);
  }
  if (input.GetButtonDown("Submit")) {
    Selectable* selected = SelectedSelectable();
    if (selected != nullptr && selected->IsInteractable()) selected->OnSubmit();
  }
  if (input.GetButtonDown("Cancel")) {
    // Looked up again because the submit above may have changed the selection. Cancel does not ask
    // for interactability, so an open list can still be closed.
    if (Selectable* selected = SelectedSelectable()) selected->OnCancel();
  }
}

void EventSystem::Move(MoveDirection move) {
  Selectable* current = SelectedSelectable();
  if (current == nullptr) {
    Reselect();
    return;
  }
  // True means the widget used the move itself, as an open dropdown does for its highlight, so the
  // selection stays.
  if (current->OnMove(move)) return;
  if (Selectable* next = current->FindSelectableOnMove(move)) SetSelectedGameObject(&next->GetObject());
}

// After a click on empty space the keyboard would have nothing to move from; the first arrow press
// brings back the last selected widget (or the first selected one) instead of moving.
void EventSystem::Reselect() {
  for (Object* candidate : {m_lastSelected.Get(), firstSelected.Get()}) {
    if (candidate != nullptr && candidate->ActiveInHierarchy()) {
      SetSelectedGameObject(candidate);
      return;
    }
  }
}

// A selected object stays selected while hidden or disabled; this filter gives none in that case,
// so keys do not act on it.
Selectable* EventSystem::SelectedSelectable() const {
  Object* selected = m_selected.Get();
  if (selected == nullptr || !selected->ActiveInHierarchy()) return nullptr;
  auto* selectable = selected->GetComponent<Selectable>();
  return selectable && selectable->IsActiveAndEnabled() ? selectable : nullptr;
}

Dropdown* EventSystem::ExpandedDropdown() const {
  for (Dropdown* dropdown : GetWorld().FindComponents<Dropdown>()) {
    if (dropdown->IsExpanded() && dropdown->IsActiveAndEnabled()) return dropdown;
  }
  return nullptr;
}

}  // namespace engine
