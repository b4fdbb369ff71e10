// The UI event system: which object is selected, and the delivery of the player's input to the
// widgets at the start of each frame. Pointer and touch presses reach the topmost widget under
// them; a click is a press and a release on the same widget. The arrow keys (or a gamepad) move
// the selection to the nearest widget that way, one move per press; "Submit" presses the
// selected widget and "Cancel" closes an open dropdown list.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;
class Dropdown;
class Graphic;
class Input;
class Object;
class ScrollRect;
class World;

class EventSystem : public Component {
 public:
  // Scene-set.
  Ref<Object> firstSelected;  // selected when the event system starts, and after a lost selection
  bool sendNavigationEvents = true;
  int pixelDragThreshold = 10;  // layout pixels a press must travel before it drags a scroll view

  // The scene's first active, enabled event system, or none.
  static EventSystem* Current(World& world);

  // The selected object; it stays selected while hidden, until something else is selected.
  Object* CurrentSelectedGameObject() const { return m_selected.Get(); }
  Object* FirstSelectedGameObject() const { return firstSelected.Get(); }
  void SetSelectedGameObject(Object* object);
  void SetFirstSelectedGameObject(Object* object) { firstSelected = object; }

  // Starts input delivery afresh: presses under way end without a click, and a direction held
  // since before counts as already pressed, so a panel that takes the focus starts calm.
  void UpdateModules();
  // Runs every canvas's layout pass now, so positions read this frame are current.
  void ForceLayoutUpdate();
  // One frame of UI input, read from the world's input module: the layout pass, then pointer and
  // touch presses, then keys.
  void Process();

  // The topmost graphic under the screen point over all screen canvases, or none.
  Graphic* RaycastAll(Vector2 screenPoint) const;
  // The enabled widget that a press at the screen point reaches (on the graphic hit, or above it).
  Selectable* SelectableAt(Vector2 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One pointer: the mouse, or one finger.
  struct PointerState {
    int touchId = -1;
    bool down = false;
    Vector2 pressPosition;
    Ref<Selectable> pressed;     // the interactable widget the press landed on
    Ref<ScrollRect> scrollView;  // the view a drag from here moves
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Dropdown> openList;  // an open dropdown list the press went to
    int listItem = -1;       // its entry under the press
  };

  // Each claims, on the input, a press that landed on a widget following its own drag.
  void DispatchMouse(Input& input);
  void DispatchTouches(Input& input);
  void Press(PointerState& pointer, Vector2 position);
  static bool TakesItsDrag(const PointerState& pointer);
  void Hold(PointerState& pointer, Vector2 position, bool isMouse);
  void Release(PointerState& pointer, Vector2 position, bool isMouse, bool allowClick);
  void UpdateHover(Selectable* over);
  void Navigate(const Input& input);
  void Move(MoveDirection move);
  void Reselect();
  Selectable* SelectedSelectable() const;
  Dropdown* ExpandedDropdown() const;
  float DragThreshold() const;
  void ReleaseAll();

  std::vector<Ref<Canvas>> m_canvases;  // in drawing order, as of the last layout pass
  Ref<Object> m_selected;
  Ref<Object> m_lastSelected;  // what a navigation press brings back after a lost selection
  Ref<Selectable> m_hovered;
  PointerState m_mouse;
  std::vector<PointerState> m_touches;
  bool m_horizontalHeld = false;
  bool m_verticalHeld = false;
};

}  // namespace engine
