// Scrolling a view to the selected entry.
#include "game/menu/ScrollToSelected.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// The part of a normalized position a difference along one axis makes: none when the content is
// no larger than the view, since the content cannot move along that axis.
float NormalizedAlong(float difference, float contentSize, float viewSize) {
  // With content 1000 and view 400 the room is 600, so a difference of 150 becomes 0.25. The check
  // also keeps the division away from zero.
  const float room = contentSize - viewSize;
  if (room <= 0) return 0;
  return difference / room;
}

// Gives null both when no such component exists and when its object has no RectTransform.
engine::RectTransform* RectOfFirst(const engine::Object& root, const engine::TypeInfo& type) {
  engine::Component* found = root.GetComponentInChildren(type, true);
  return found == nullptr ? nullptr : found->GetObject().GetComponent<engine::RectTransform>();
}

}  // namespace

void ScrollToSelected::OnCreate() {
  mScrollRect = GetObject().GetComponent<engine::ScrollRect>();
  if (mScrollRect) {
    mScrollTransform = GetObject().GetComponent<engine::RectTransform>();
    mContent = mScrollRect->content;
  }
  // Runs even without a scroll view, since the mask search does not depend on one.
  Reset();
}

void ScrollToSelected::Reset() {
  if (maskTransform) return;
  maskTransform = RectOfFirst(GetObject(), engine::TypeOf<engine::Mask>());
  // RectMask2D is tried only when no Mask supplied a rectangle.
  if (!maskTransform) maskTransform = RectOfFirst(GetObject(), engine::TypeOf<engine::RectMask2D>());
}

void ScrollToSelected::OnUpdate() {
  if (!GetWorld().Module<engine::Input>().GetButtonDown("Vertical")) return;
  engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
  if (events == nullptr || events->CurrentSelectedGameObject() == nullptr) return;
  engine::RectTransform* selected = events->CurrentSelectedGameObject()->GetComponent<engine::RectTransform>();
  // Only an entry of this view's content moves this view.
  if (selected == nullptr || !mContent || !selected->GetObject().IsChildOf(mContent->GetObject())) return;
  CenterOnItem(selected);
}

// The pivot need not be the centre: with width 200 and pivot.x 0.25 the offset is (0.5 - 0.25) *
// 200 = 50. Position plus offset is in the parent's space, so the parent's transform takes it to
// the world; without a parent it is already a world point.
engine::Vector3 ScrollToSelected::GetWidgetWorldPoint(const engine::RectTransform& target) {
  const engine::Vector2 size = target.Size();
  const engine::Vector3 offset{(0.5f - target.pivot.x) * size.x, (0.5f - target.pivot.y) * size.y, 0};
  const engine::Transform& transform = target.GetObject().GetTransform();
  const engine::Vector3 local = transform.LocalPosition() + offset;
  const engine::Object* parent = target.GetObject().Parent();
  return parent == nullptr ? local : parent->GetTransform().TransformPoint(local);
}

engine::Vector3 ScrollToSelected::GetWorldPointInWidget(const engine::RectTransform& target,
                                                        const engine::Vector3& worldPoint) {
  return target.GetObject().GetTransform().InverseTransformPoint(worldPoint);
}

void ScrollToSelected::CenterOnItem(engine::RectTransform* target) {
  if (target == nullptr || !mScrollRect || !mScrollTransform || !mContent) return;
  // Without a mask the scroll view's own rectangle counts as the visible area.
  const engine::RectTransform& mask = maskTransform ? *maskTransform : *mScrollTransform;
  // Both centres are brought into the scroll view's local space, so that their difference is not
  // affected by where the view is placed or how it is scaled.
  const engine::Vector3 item = GetWorldPointInWidget(*mScrollTransform, GetWidgetWorldPoint(*target));
  const engine::Vector3 centre = GetWorldPointInWidget(*mScrollTransform, GetWidgetWorldPoint(mask));
  engine::Vector2 difference{centre.x - item.x, centre.y - item.y};
  // An axis that does not scroll contributes nothing, so its position stays put.
  if (!mScrollRect->horizontal) difference.x = 0;
  if (!mScrollRect->vertical) difference.y = 0;
  const engine::Vector2 content = mContent->Size();
  const engine::Vector2 view = mScrollRect->ViewBounds().Size();
  const engine::Vector2 normalized{NormalizedAlong(difference.x, content.x, view.x),
                                   NormalizedAlong(difference.y, content.y, view.y)};
  engine::Vector2 position = mScrollRect->NormalizedPosition();
  // Subtracted because the difference runs from item to centre: an item 150 below the centre with
  // 600 of room lowers the vertical position by 0.25, for example from 0.8 to 0.55.
  position = {position.x - normalized.x, position.y - normalized.y};
  // Entries near an end cannot be centred without passing it, so the position stops at 0 or 1
  // unless movement is unrestricted.
  if (mScrollRect->movementType != engine::MovementType::Unrestricted) {
    position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  }
  mScrollRect->SetNormalizedPosition(position);
}

}  // namespace game
