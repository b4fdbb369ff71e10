// The base of every widget the player can pick (buttons, toggles, sliders, scrollbars, dropdowns):
// the interactable flag, the state colours, keyboard and gamepad navigation between widgets, and
// the handlers through which the event system delivers pointer and key input.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// Which moves leave this widget for a neighbour found by geometry.
enum class NavigationMode { None, Horizontal, Vertical, Automatic };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class MoveDirection { Left, Right, Up, Down };

class Selectable : public Component {
 public:
  // Scene-set.
  bool interactable = true;
  NavigationMode navigation = NavigationMode::Automatic;
  Ref<Graphic> targetGraphic;  // tinted by the state colours; the own graphic when not set
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;

  // Its own flag and that of every fading group above it.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  // Disabled, else pressed (held with the pointer on it), else highlighted (the pointer over it),
  // else selected, else normal.
  SelectionState CurrentSelectionState() const;
  // The same, given whether the fading groups above allow interaction (the layout pass knows it
  // already, so it does not look the groups up again for every widget).
  SelectionState SelectionStateUnderGroups(bool groupsInteractable) const;
  // The state colour times the multiplier, which the target graphic is drawn with.
  Color CurrentTint() const { return TintFor(CurrentSelectionState()); }
  Color TintFor(SelectionState state) const;
  bool IsSelected() const { return m_selected; }
  // A pointer pressed it and is still held, wherever it is now.
  bool IsHeld() const { return m_pointerDown; }

  // Makes this widget the event system's selected object.
  void Select();
  // The nearest interactable widget whose centre lies in the direction (world x right, y up),
  // favouring ones straight ahead; none when nothing lies that way.
  Selectable* FindSelectable(Vector2 direction) const;
  // The neighbour a move leads to under this widget's navigation mode, or none.
  Selectable* FindSelectableOnMove(MoveDirection move) const;

  // Handlers the event system calls (widgets override them). Points are screen pixels.
  virtual void OnPointerDown(Vector2) {}
  virtual void OnDrag(Vector2) {}
  // True for widgets that follow a held pointer themselves (sliders), so a drag is theirs rather
  // than the scroll view's.
  virtual bool TakesDrag() const { return false; }
  virtual void OnPointerClick() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}
  // True when the widget used the move itself (a slider stepping) instead of leaving for a neighbour.
  virtual bool OnMove(MoveDirection) { return false; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  friend class EventSystem;

  bool m_pointerInside = false;  // the mouse is over it, or the pointer that pressed it is
  bool m_pointerDown = false;    // a pointer pressed it and is still held
  bool m_selected = false;       // the event system's selected object
};

// Turns a move into a unit direction (x right, y up).
Vector2 MoveVector(MoveDirection move);

}  // namespace engine
