// The canvas layout pass and hit-testing.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Lays out a tree of UI objects, lists their graphics in drawing order and finds the listed
// graphic under a point. Rebuild empties the lists, fits a root overlay canvas to the screen and
// walks the tree with Visit, which hands each child a copy of Inherited, so rectangle, matrix,
// opacity, flags and clip flow down but not sideways to siblings. Tints wait until the walk is
// over, because a widget's target graphic may be listed after the widget itself. Raycast reads the
// finished list, so positions are those of the last Rebuild.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Inside a convex quad whose corners run clockwise or anticlockwise (edges count as inside).
bool InsideQuad(const std::array<Vector2, 4>& corners, Vector2 point) {
  // Each cross product's sign tells on which side of an edge the point lies; inside, the nonzero
  // signs agree for either winding. Zero sets neither flag, which is what lets points on an edge
  // pass.
  bool anyPositive = false;
  bool anyNegative = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const float side = Cross(edge, point - corners[i]);
    anyPositive = anyPositive || side > 0;
    anyNegative = anyNegative || side < 0;
  }
  return !(anyPositive && anyNegative);
}

Rect BoundsOf(const std::array<Vector2, 4>& corners) {
  // The inverted infinite start makes the first corner replace both ends.
  Vector2 lo{kInfinity, kInfinity};
  Vector2 hi{-kInfinity, -kInfinity};
  for (const Vector2& corner : corners) {
    lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
    hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
  }
  return Rect::MinMax(lo, hi);
}

// Most UI rectangles are neither rotated nor scaled: those skip the rotation arithmetic.
Matrix4 LocalToParent(const Transform& transform) {
  const Quaternion rotation = transform.LocalRotation();
  // A quaternion whose x, y and z are all zero is no rotation, whatever the sign of w.
  if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) {
    return Matrix4::TRS(transform.LocalPosition(), rotation, transform.LocalScale());
  }
  const Vector3 position = transform.LocalPosition();
  const Vector3 scale = transform.LocalScale();
  Matrix4 matrix;
  // Only scale and translation are written, so the other elements must already hold identity
  // values from Matrix4's default constructor.
  matrix.m[0] = scale.x;
  matrix.m[5] = scale.y;
  matrix.m[10] = scale.z;
  matrix.m[12] = position.x;
  matrix.m[13] = position.y;
  matrix.m[14] = position.z;
  return matrix;
}

Matrix4 LocalToWorld(const Transform* transform) {
  if (transform == nullptr) return Matrix4::Identity();
  // The parent's matrix stands on the left, so a point goes through the child's transform first
  // and then up the chain.
  return LocalToWorld(transform->Parent()) * LocalToParent(*transform);
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  // The search starts at the parent so that this canvas cannot find itself.
  const Object* parent = GetObject().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::PlaceOnScreen() {
  // Nested and world-space canvases keep their transform and their previous scale factor.
  if (renderMode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  const auto* scaler = GetObject().GetComponent<CanvasScaler>();
  m_scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1;
  // World units of a screen canvas are pixels, origin at the screen's lower left corner.
  Transform& transform = GetTransform();
  transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
  transform.SetRotation(Quaternion());
  transform.SetLocalScale({m_scaleFactor, m_scaleFactor, 1});
  if (auto* rect = GetObject().GetComponent<RectTransform>()) {
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {};
    // Dividing by the scale cancels the transform's scale: on a 1920 by 1080 screen with factor 2
    // the rectangle is 960 by 540 units and covers 1920 by 1080 pixels.
    rect->sizeDelta = screen / m_scaleFactor;
  }
}

void Canvas::Rebuild() {
  m_items.clear();
  PlaceOnScreen();
  m_widgets.clear();
  m_scrollViews.clear();
  Inherited top;
  // The walk starts at the canvas's own object, so the transforms above it have to be gathered
  // separately.
  top.parentToWorld = LocalToWorld(GetTransform().Parent());
  Visit(GetObject(), top);
  // The scrollbars follow the walk, when the rectangles they depend on have been placed in this
  // pass.
  for (ScrollRect* view : m_scrollViews) view->UpdateScrollbars();
  ApplyTints();
}

// One walk of the tree, each object after its parent: its rectangle and transform from the
// parent's, then what its groups, masks and layout group change, then its graphic's screen corners.
void Canvas::Visit(Object& object, Inherited inherited) {
  // Leaving here drops the whole subtree: nothing below is placed, listed or tinted.
  if (!object.ActiveInHierarchy()) return;
  auto* rect = object.GetComponent<RectTransform>();
  Transform& transform = object.GetTransform();
  if (rect != nullptr && inherited.hasParentRect) {
    const Vector2 position = rect->PivotInParent(inherited.parentRect);
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
  }
  // Built only after the local position is written above; earlier it would carry the last pass's
  // position.
  const Matrix4 toWorld = inherited.parentToWorld * LocalToParent(transform);
  // Groups apply to the object's own graphic too, so they are read first.
  for (const auto& component : object.Components()) {
    auto* group = ComponentAs<CanvasGroup>(component.get());
    if (group == nullptr || !group->Enabled()) continue;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Since inherited is this call's own copy,
    // siblings are unaffected.
    inherited.alpha *= group->Alpha();
    inherited.interactable = inherited.interactable && group->interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
  }
  Graphic* graphic = nullptr;
  bool masks = false;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    Component* c = component.get();
    // Runs before the children are visited, so they are read with this pass's layout.
    if (auto* layout = ComponentAs<HorizontalLayoutGroup>(c)) layout->RebuildIfNeeded();
    // Only the first enabled graphic of an object is listed.
    if (auto* found = ComponentAs<Graphic>(c); found && graphic == nullptr) graphic = found;
    if (auto* selectable = ComponentAs<Selectable>(c))
      m_widgets.push_back({selectable, inherited.interactable, m_items.size()});
    if (auto* view = ComponentAs<ScrollRect>(c)) m_scrollViews.push_back(view);
    masks = masks || ComponentAs<Mask>(c) != nullptr || ComponentAs<RectMask2D>(c) != nullptr;
  }
  Inherited forChildren = inherited;
  forChildren.parentToWorld = toWorld;
  // Children of an object without a rectangle keep their own local position and are measured by
  // GetRect instead.
  forChildren.hasParentRect = rect != nullptr;
  if (rect != nullptr) {
    const Rect own = inherited.hasParentRect ? rect->RectInside(inherited.parentRect) : rect->GetRect();
    forChildren.parentRect = own;
    std::array<Vector2, 4> corners;
    // The corner order is relied on by the axis test in AddItem.
    const Vector2 local[4] = {own.Min(), {own.XMin(), own.YMax()}, own.Max(), {own.XMax(), own.YMin()}};
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vector3 world = toWorld.MultiplyPoint({local[i].x, local[i].y, 0});
      corners[i] = {world.x, world.y};
    }
    if (graphic != nullptr) AddItem(*graphic, corners, inherited);
    // The object's own graphic is already listed with the clip from above, so a mask cuts only its
    // descendants. The clip is a bounding box, so a rotated mask clips to the upright box around
    // it.
    if (masks) {
      const Rect area = BoundsOf(corners);
      forChildren.clip = inherited.clipped ? inherited.clip.Intersect(area) : area;
      forChildren.clipped = true;
    }
  }
  // Children follow their parent and one another in list order, which puts later siblings on top.
  for (const auto& child : object.Children()) Visit(*child, forChildren);
}

void Canvas::AddItem(Graphic& graphic, const std::array<Vector2, 4>& corners, const Inherited& inherited) {
  CanvasItem item;
  item.graphic = &graphic;
  item.corners = corners;
  item.bounds = BoundsOf(corners);
  // Tests that the left edge is vertical and the bottom edge horizontal. A quarter turn fails this
  // and takes the exact quad test instead.
  item.axisAligned = corners[0].x == corners[1].x && corners[0].y == corners[3].y;
  item.clip = inherited.clip;
  item.clipped = inherited.clipped;
  item.blocksRaycasts = inherited.blocksRaycasts;
  item.color = graphic.color;
  item.color.a *= inherited.alpha;
  m_items.push_back(item);
}

// A widget's target graphic is nearly always its own or one just inside it, listed right after
// the point where the widget was met; the search starts there and falls back to the whole list.
size_t Canvas::FindItem(const Graphic* graphic, size_t from) const {
  for (size_t i = from; i < m_items.size(); ++i) {
    if (m_items[i].graphic == graphic) return i;
  }
  for (size_t i = 0; i < from && i < m_items.size(); ++i) {
    if (m_items[i].graphic == graphic) return i;
  }
  // The list's length stands for "not found"; ApplyTints skips the widget on it.
  return m_items.size();
}

void Canvas::ApplyTints() {
  for (const TintedWidget& widget : m_widgets) {
    const Graphic* target = widget.selectable->targetGraphic.Get();
    const size_t index = target ? FindItem(target, widget.firstItem) : m_items.size();
    if (index == m_items.size()) continue;
    const Selectable& selectable = *widget.selectable;
    const Color tint = selectable.TintFor(selectable.SelectionStateUnderGroups(widget.groupsInteractable));
    Color& color = m_items[index].color;
    // The tint goes into the item's copy of the colour, not into the graphic, so it does not build
    // up from pass to pass.
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
}

Graphic* Canvas::Raycast(Vector2 screenPoint) const {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return nullptr;
  // Backwards through the drawing order, so the topmost graphic is tried first.
  for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
    if (!item->blocksRaycasts || !item->bounds.Contains(screenPoint)) continue;
    if (item->clipped && !item->clip.Contains(screenPoint)) continue;
    if (!item->axisAligned && !InsideQuad(item->corners, screenPoint)) continue;
    // The list is from the start of the frame: skip graphics destroyed, hidden or switched off since.
    Graphic* graphic = item->graphic.Get();
    // A rejected graphic does not end the search; the point falls through to what lies beneath.
    if (graphic == nullptr || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    return graphic;
  }
  return nullptr;
}

}  // namespace engine
