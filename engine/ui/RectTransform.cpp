// Rectangle placement from anchors, pivot, size difference and anchored position.
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Turns anchors, pivot, size difference and anchored position into a rectangle and a transform
// position. Sizes are worked out on request by walking up the parents, while positions are stored
// in the transforms, which the world and screen conversions read. Code that writes a field
// directly must therefore sync before relying on those conversions.
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::ParentRect() const {
  Object* parent = GetObject().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
  const RectTransform* parent = ParentRect();
  // The recursion ends at a root, whose parent counts as an empty rectangle, so its size is just
  // sizeDelta.
  return RectInside(parent ? parent->GetRect() : Rect{});
}

Rect RectTransform::RectInside(const Rect& parentRect) const {
  // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180; a pivot of
  // 0.5 then puts the left edge at -90.
  const Vector2 size = Scale(anchorMax - anchorMin, parentRect.Size()) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent(const Rect& parentRect) const {
  const Vector2 anchorLow = parentRect.Min() + Scale(anchorMin, parentRect.Size());
  const Vector2 anchorHigh = parentRect.Min() + Scale(anchorMax, parentRect.Size());
  const Vector2 reference = anchorLow + Scale(anchorHigh - anchorLow, pivot);
  return reference + anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition = position;
  // Moving changes neither this size nor its local space, so the rectangles inside need no sync,
  // unlike in the other setters.
  SyncTransform();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  sizeDelta = size;
  SyncSubtree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  SyncSubtree();
}

void RectTransform::SetPivot(Vector2 newPivot) {
  pivot = newPivot;
  SyncSubtree();
}

void RectTransform::PlaceInParent(const Rect& area) {
  const RectTransform* parent = ParentRect();
  const Rect parentRect = parent ? parent->GetRect() : Rect{};
  const Vector2 anchorSpan = Scale(anchorMax - anchorMin, parentRect.Size());
  sizeDelta = area.Size() - anchorSpan;
  // With the offset cleared, PivotInParent returns the bare reference point, and the offset is the
  // distance from there to the wanted pivot. For centred anchors and pivot in a centred parent, an
  // area at x 20 and 60 wide needs its pivot at 50, so the offset is 50.
  anchoredPosition = {0, 0};
  const Vector2 pivotAtZero = PivotInParent(parentRect);
  anchoredPosition = area.Min() + Scale(pivot, area.Size()) - pivotAtZero;
  SyncSubtree();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect rect = GetRect();
  return {LocalToWorld({rect.XMin(), rect.YMin()}), LocalToWorld({rect.XMin(), rect.YMax()}),
          LocalToWorld({rect.XMax(), rect.YMax()}), LocalToWorld({rect.XMax(), rect.YMin()})};
}

Vector3 RectTransform::WorldCenter() const { return LocalToWorld(GetRect().Center()); }

Vector3 RectTransform::LocalToWorld(Vector2 localPoint) const {
  return GetTransform().TransformPoint({localPoint.x, localPoint.y, 0});
}

Vector2 RectTransform::WorldToLocal(const Vector3& worldPoint) const {
  const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
  return {local.x, local.y};
}

// Going through world space lets the two rectangles sit under different parents.
Vector2 RectTransform::CenterIn(const RectTransform& space) const {
  return space.WorldToLocal(WorldCenter());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  return GetRect().Contains(WorldToLocal({screenPoint.x, screenPoint.y, 0}));
}

void RectTransform::SyncTransform() {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return;
  const Vector2 position = PivotInParent(parent->GetRect());
  Transform& transform = GetTransform();
  transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

void RectTransform::SyncSubtree() {
  SyncTransform();
  for (const auto& child : GetObject().Children()) {
    // The descent stops at a child without a rectangle, because a rectangle directly below it has
    // no parent rectangle and counts as a root.
    if (auto* rect = child->GetComponent<RectTransform>()) rect->SyncSubtree();
  }
}

}  // namespace engine
