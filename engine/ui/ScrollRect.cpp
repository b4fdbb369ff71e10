// Scroll view positions, dragging with elastic or clamped ends, and the scrollbars.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Scrolling is worked out in the viewport's local space, where the lower left corner of the
// content's bounds stands for its place. Dragging, the spring-back and the normalized position
// each compute a new corner and pass the difference to MoveContent, which shifts the anchored
// position and refreshes the bars. A bar's change event comes back in through SetAxisPosition,
// while the bars are refreshed without notification, so the two do not call each other in a loop.
// BeginDrag has to come before Drag, which measures from the start it recorded.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling content past an end moves it less and less, never more than one view further.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but does not reach it: with a view of 100, an overshoot of 100 gives
  // about 35.5 and one of 1000 about 84.6.
  const float pulled = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -pulled : pulled;
}

}  // namespace

void ScrollRect::OnCreate() {
  // Bars set by the scene do not pass through the setters, so they get their listeners here.
  Listen(m_horizontalScrollbar.Get(), 0);
  Listen(m_verticalScrollbar.Get(), 1);
  UpdateScrollbars();
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }

Scrollbar* ScrollRect::VerticalScrollbar() const { return m_verticalScrollbar.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // A replaced bar keeps its listener, which then does nothing because the bar is no longer the
  // current one. Passing null only clears the reference, and Listen ignores it.
  m_horizontalScrollbar = scrollbar;
  Listen(scrollbar, 0);
  UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  m_verticalScrollbar = scrollbar;
  Listen(scrollbar, 1);
  UpdateScrollbars();
}

void ScrollRect::Listen(Scrollbar* scrollbar, int axis) {
  // Setting the same bar again, or clearing it and then putting it back, must not add a second
  // listener.
  if (scrollbar == nullptr || m_listenedTo[axis] == scrollbar) return;
  m_listenedTo[axis] = scrollbar;
  // The listener outlives neither side harmfully: it checks that both still exist and that the
  // bar is still this view's bar on that axis before it scrolls.
  scrollbar->onValueChanged.AddListener(
      [self = Ref<ScrollRect>(this), bar = Ref<Scrollbar>(scrollbar), axis](const Argument& value) {
        ScrollRect* view = self.Get();
        // The event carries a general Argument; get_if yields null when it holds something other
        // than a float, and the event is then ignored.
        const float* position = std::get_if<float>(&value);
        if (view == nullptr || position == nullptr || bar.IsNone()) return;
        const Scrollbar* current = axis == 0 ? view->HorizontalScrollbar() : view->VerticalScrollbar();
        if (current == bar.Get()) view->SetAxisPosition(axis, *position);
      });
}

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  return view ? view->GetRect() : Rect{};
}

// Takes the smallest upright box around the content's four corners as seen from the viewport, so
// rotated or scaled content is measured by the room it fills there. Without a view or content the
// result is an empty Rect.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const RectTransform* inner = content.Get();
  if (view == nullptr || inner == nullptr) return {};
  Vector2 lo{kInfinity, kInfinity};
  Vector2 hi{-kInfinity, -kInfinity};
  for (const Vector3& corner : inner->GetWorldCorners()) {
    const Vector2 local = view->WorldToLocal(corner);
    lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
    hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
  }
  return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::NormalizedPosition() const { return {AxisPosition(0), AxisPosition(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetAxisPosition(0, position.x);
  SetAxisPosition(1, position.y);
}

// The position is the share of the hidden length that lies before the view's lower edge. With
// content 300 long, a view of 100 starting at 0 and the content's corner at -50, hidden is 200 and
// the position 0.25. For smaller content both parts of the division turn negative, so 0..1 still
// spans its free room.
float ScrollRect::AxisPosition(int axis) const {
  const Rect contentBounds = ContentBounds();
  const Rect viewBounds = ViewBounds();
  const float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
  // Content as long as the view has nowhere to scroll, and dividing by hidden would blow up.
  if (std::fabs(hidden) < kEpsilon) return 0;
  return (Along(viewBounds.Min(), axis) - Along(contentBounds.Min(), axis)) / hidden;
}

// Reverses AxisPosition: 0.25 with 200 hidden and the view starting at 0 puts the content's corner
// at -50. Only Clamped limits the value here; an Elastic view accepts one outside 0..1 and
// OnUpdate then springs it back.
void ScrollRect::SetAxisPosition(int axis, float position) {
  if (content.IsNone() || ViewRect() == nullptr) return;
  if (movementType == MovementType::Clamped) position = Clamp01(position);
  const Rect contentBounds = ContentBounds();
  const Rect viewBounds = ViewBounds();
  const float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
  const float targetMin = Along(viewBounds.Min(), axis) - position * hidden;
  Vector2 delta;
  // Only this axis is written; the other must stay zero so that the content does not move across
  // it.
  Along(delta, axis) = targetMin - Along(contentBounds.Min(), axis);
  MoveContent(delta);
}

void ScrollRect::AllowedRange(const Rect& contentBounds, const Rect& viewBounds, Vector2& lo,
                              Vector2& hi) const {
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
    const float viewMin = Along(viewBounds.Min(), axis);
    // Larger content may slide until an end meets the view's edge; smaller content stays inside.
    Along(lo, axis) = viewMin - std::max(hidden, 0.0f);
    // With the view from 0 to 100, content 300 long may have its corner from -200 to 0, and
    // content 60 long from 0 to 40. One of the two max terms is always zero, so lo never exceeds
    // hi.
    Along(hi, axis) = viewMin + std::max(-hidden, 0.0f);
  }
}

// The shift arrives in viewport space, but the anchored position is changed in the space of the
// content's parent, so it goes through world space first. Content without a parent takes the world
// shift as it is.
void ScrollRect::MoveContent(Vector2 viewDelta) {
  RectTransform* inner = content.Get();
  RectTransform* view = ViewRect();
  // A zero shift also skips the scrollbar refresh, so a view at rest does no further work here.
  if (inner == nullptr || view == nullptr || viewDelta.SqrLength() == 0) return;
  const Vector3 worldDelta = view->GetTransform().TransformVector({viewDelta.x, viewDelta.y, 0});
  const Transform* parent = inner->GetTransform().Parent();
  const Vector3 parentDelta = parent ? parent->InverseTransformVector(worldDelta) : worldDelta;
  inner->SetAnchoredPosition(inner->anchoredPosition + Vector2{parentDelta.x, parentDelta.y});
  UpdateScrollbars();
}

void ScrollRect::BeginDrag(Vector2 screenPoint) {
  const RectTransform* view = ViewRect();
  if (view == nullptr || content.IsNone()) return;
  m_dragging = true;
  // Speed left from an earlier spring-back must not carry over into the one after this drag.
  m_springVelocity = {};
  m_dragStartPointer = view->WorldToLocal({screenPoint.x, screenPoint.y, 0});
  m_dragStartContent = ContentBounds().Min();
}

// The target is always the recorded start plus the whole pointer movement, not the last position
// plus a step. The rubber band therefore acts on the true overshoot once, instead of shrinking an
// already shrunk value at each call.
void ScrollRect::Drag(Vector2 screenPoint) {
  const RectTransform* view = ViewRect();
  if (!m_dragging || view == nullptr) return;
  Vector2 moved = view->WorldToLocal({screenPoint.x, screenPoint.y, 0}) - m_dragStartPointer;
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  const Rect contentBounds = ContentBounds();
  const Rect viewBounds = ViewBounds();
  Vector2 lo;
  Vector2 hi;
  AllowedRange(contentBounds, viewBounds, lo, hi);
  Vector2 target = m_dragStartContent + moved;
  for (int axis = 0; axis < 2; ++axis) {
    const float wanted = Along(target, axis);
    const float inside = Clamp(wanted, Along(lo, axis), Along(hi, axis));
    if (movementType == MovementType::Clamped) Along(target, axis) = inside;
    if (movementType == MovementType::Elastic) {
      // If hi is 0, the view 100 long and the pointer asks for 100, the content stops at about
      // 35.5. Within the range the overshoot is 0 and the content follows the pointer exactly.
      Along(target, axis) = inside + RubberBand(wanted - inside, Along(viewBounds.Size(), axis));
    }
  }
  // The content may already have moved since the drag began, so the shift is taken from where it
  // is now.
  MoveContent(target - contentBounds.Min());
}

// Nothing snaps here; clearing the flag lets OnUpdate spring elastic content back.
void ScrollRect::EndDrag() { m_dragging = false; }

void ScrollRect::OnUpdate() {
  if (m_dragging || movementType != MovementType::Elastic || content.IsNone()) return;
  const Rect contentBounds = ContentBounds();
  Vector2 lo;
  Vector2 hi;
  AllowedRange(contentBounds, ViewBounds(), lo, hi);
  const float deltaTime = GetTime().UnscaledDeltaTime();
  Vector2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    const float at = Along(contentBounds.Min(), axis);
    const float home = Clamp(at, Along(lo, axis), Along(hi, axis));
    // A reference into m_springVelocity, so the speed lasts from one frame to the next.
    float& velocity = Along(m_springVelocity, axis);
    // Close to home the content is put exactly there and its speed cleared, which ends the damped
    // approach. Content already inside its range also lands here, with a shift of zero.
    if (std::fabs(home - at) < 0.01f) {
      Along(delta, axis) = home - at;
      velocity = 0;
      continue;
    }
    Along(delta, axis) = SmoothDamp(at, home, velocity, elasticity, deltaTime) - at;
  }
  MoveContent(delta);
}

void ScrollRect::UpdateScrollbars() {
  const Rect contentBounds = ContentBounds();
  const Rect viewBounds = ViewBounds();
  Scrollbar* bars[2] = {HorizontalScrollbar(), VerticalScrollbar()};
  for (int axis = 0; axis < 2; ++axis) {
    if (bars[axis] == nullptr) continue;
    const float contentSize = Along(contentBounds.Size(), axis);
    // The handle shows the visible share: a view of 100 over content of 300 gives a third. Empty
    // content gives 1, and SetSize limits larger shares to 1.
    bars[axis]->SetSize(contentSize > 0 ? Along(viewBounds.Size(), axis) / contentSize : 1);
    // Notifying here would send the value back through the listener into SetAxisPosition. The bar
    // limits the value to 0..1, so overpulled content shows as resting at its end.
    bars[axis]->SetValueWithoutNotify(AxisPosition(axis));
  }
}

}  // namespace engine
