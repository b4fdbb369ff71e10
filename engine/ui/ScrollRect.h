// A scroll view: content larger than its viewport, moved by dragging, by its scrollbars or by
// code through the normalized position (0, 0 shows the content's lower left end, 1, 1 its upper
// right end).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiTypeRegistrar;

class RectTransform;
class Scrollbar;

enum class MovementType {
  Unrestricted,  // the content goes wherever it is moved
  Elastic,       // it may be pulled past an end and springs back when let go
  Clamped        // it stops at its ends
};

class ScrollRect : public Component {
 public:
  // Scene-set.
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // the visible area; the scroll view's own rectangle when not set
  bool horizontal = true;       // dragging moves the content sideways
  bool vertical = true;         // dragging moves it up and down
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds an elastic spring-back takes, about

  Scrollbar* HorizontalScrollbar() const;
  Scrollbar* VerticalScrollbar() const;
  // The bar shows and moves the position along its axis; none removes it.
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  Vector2 NormalizedPosition() const;
  // Moves the content at once; a clamped view keeps each part within 0..1.
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return AxisPosition(0); }
  float VerticalNormalizedPosition() const { return AxisPosition(1); }
  void SetHorizontalNormalizedPosition(float position) { SetAxisPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetAxisPosition(1, position); }

  RectTransform* ViewRect() const;
  // The content's and the viewport's bounds in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  // Pointer dragging, driven by the event system (screen pixels).
  void BeginDrag(Vector2 screenPoint);
  void Drag(Vector2 screenPoint);
  void EndDrag();
  bool IsDragging() const { return m_dragging; }

  // Sets the scrollbars' sizes and values from the content (the canvas layout pass calls it).
  void UpdateScrollbars();

 protected:
  void OnCreate() override;
  // Springs elastic content back, in unscaled time so that paused menus still settle.
  void OnUpdate() override;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  float AxisPosition(int axis) const;
  void SetAxisPosition(int axis, float position);
  // How far the content's lower left corner may go along each axis: between lo and hi.
  void AllowedRange(const Rect& contentBounds, const Rect& viewBounds, Vector2& lo, Vector2& hi) const;
  void MoveContent(Vector2 viewDelta);
  void Listen(Scrollbar* scrollbar, int axis);

  Ref<Scrollbar> m_horizontalScrollbar;
  Ref<Scrollbar> m_verticalScrollbar;
  Ref<Scrollbar> m_listenedTo[2];  // the bars this view already follows
  bool m_dragging = false;
  Vector2 m_dragStartPointer;  // in viewport space
  Vector2 m_dragStartContent;  // the content's lower left corner, in viewport space
  Vector2 m_springVelocity;
};

}  // namespace engine
