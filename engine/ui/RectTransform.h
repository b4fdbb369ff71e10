// The rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot, a size
// difference and a position from the anchors; it writes the object's transform position from them.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  // Scene-set. Anchors are fractions of the parent's rectangle (0, 0 its lower left, 1, 1 its upper
  // right); the corners of this rectangle sit at the anchors plus the size difference. The pivot is
  // the fraction of this rectangle its transform position marks; the anchored position is that
  // point's offset from the anchors' reference point.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition;

  // The rectangle above this one, or none for a root rectangle, which its transform alone places.
  RectTransform* ParentRect() const;
  // The rectangle in its own local space: the pivot at the origin, y up.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }

  // Each setter re-places this transform and those of the rectangles inside it at once.
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 newPivot);
  // Keeps the anchors and sets the position and size difference so that the rectangle covers
  // `area`, given in the parent rectangle's local space (how layout groups place their children).
  void PlaceInParent(const Rect& area);

  // The corners in world space: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 WorldCenter() const;
  Vector3 LocalToWorld(Vector2 localPoint) const;
  // A world point in this rectangle's local space (the plane z = 0 of its transform).
  Vector2 WorldToLocal(const Vector3& worldPoint) const;
  // The centre of this rectangle in the local space of `space`.
  Vector2 CenterIn(const RectTransform& space) const;
  // True when the screen point lies on the rectangle (for canvases whose world units are pixels).
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // Writes the transform's local x and y from the rectangle, keeping z; the canvas layout pass and
  // the setters call it. A root rectangle keeps its transform as it is.
  void SyncTransform();
  // SyncTransform for this rectangle and every rectangle inside it.
  void SyncSubtree();

  // The rectangle given the parent's local rectangle (the layout pass hands it down).
  Rect RectInside(const Rect& parentRect) const;
  // Where the pivot sits in the parent's local space, given the parent's rectangle.
  Vector2 PivotInParent(const Rect& parentRect) const;
};

}  // namespace engine
