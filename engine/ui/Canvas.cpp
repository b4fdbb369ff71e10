// The canvas layout pass and hit-testing.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Inside a convex quad whose corners run clockwise or anticlockwise (edges count as inside).
bool InsideQuad(const std::array<Vector2, 4>& corners, Vector2 point) {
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

Rect ScreenBounds(const RectTransform& rect) {
  Vector2 lo{kInfinity, kInfinity};
  Vector2 hi{-kInfinity, -kInfinity};
  for (const Vector3& corner : rect.GetWorldCorners()) {
    lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
    hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  const Object* parent = GetObject().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::PlaceOnScreen() {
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
    rect->sizeDelta = screen / m_scaleFactor;
  }
}

void Canvas::Rebuild() {
  m_items.clear();
  PlaceOnScreen();
  std::vector<Selectable*> selectables;
  std::vector<ScrollRect*> scrollViews;
  Visit(GetObject(), Inherited{}, selectables, scrollViews);
  for (ScrollRect* view : scrollViews) view->UpdateScrollbars();
  ApplyTints(selectables);
}

void Canvas::Visit(Object& object, Inherited inherited, std::vector<Selectable*>& selectables,
                   std::vector<ScrollRect*>& scrollViews) {
  if (!object.ActiveInHierarchy()) return;
  auto* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr && &object != &GetObject()) rect->SyncTransform();
  // Groups and masks apply to the object's own graphic too, so they are read first.
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
      inherited.alpha *= group->Alpha();
      inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
  }
  Graphic* graphic = nullptr;
  bool masks = false;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    Component* c = component.get();
    if (auto* layout = dynamic_cast<HorizontalLayoutGroup*>(c)) layout->RebuildIfNeeded();
    if (auto* found = dynamic_cast<Graphic*>(c); found && graphic == nullptr) graphic = found;
    if (auto* selectable = dynamic_cast<Selectable*>(c)) selectables.push_back(selectable);
    if (auto* view = dynamic_cast<ScrollRect*>(c)) scrollViews.push_back(view);
    masks = masks || dynamic_cast<Mask*>(c) != nullptr || dynamic_cast<RectMask2D*>(c) != nullptr;
  }
  if (graphic != nullptr && rect != nullptr) AddItem(*graphic, inherited);
  if (masks && rect != nullptr) {
    const Rect area = ScreenBounds(*rect);
    inherited.clip = inherited.clipped ? inherited.clip.Intersect(area) : area;
    inherited.clipped = true;
  }
  for (const auto& child : object.Children()) Visit(*child, inherited, selectables, scrollViews);
}

void Canvas::AddItem(Graphic& graphic, const Inherited& inherited) {
  const RectTransform* rect = graphic.GetRectTransform();
  const std::array<Vector3, 4> world = rect->GetWorldCorners();
  CanvasItem item;
  item.graphic = &graphic;
  for (size_t i = 0; i < world.size(); ++i) item.corners[i] = {world[i].x, world[i].y};
  item.bounds = ScreenBounds(*rect);
  item.axisAligned = item.corners[0].x == item.corners[1].x && item.corners[0].y == item.corners[3].y;
  item.clip = inherited.clip;
  item.clipped = inherited.clipped;
  item.blocksRaycasts = inherited.blocksRaycasts;
  item.color = graphic.color;
  item.color.a *= inherited.alpha;
  m_items.push_back(item);
}

void Canvas::ApplyTints(const std::vector<Selectable*>& selectables) {
  if (selectables.empty()) return;
  std::unordered_map<const Graphic*, size_t> indexOf;
  for (size_t i = 0; i < m_items.size(); ++i) indexOf[m_items[i].graphic.Get()] = i;
  for (const Selectable* selectable : selectables) {
    auto found = indexOf.find(selectable->targetGraphic.Get());
    if (found == indexOf.end()) continue;
    const Color tint = selectable->CurrentTint();
    Color& color = m_items[found->second].color;
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }
}

Graphic* Canvas::Raycast(Vector2 screenPoint) const {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return nullptr;
  for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
    if (!item->blocksRaycasts || !item->bounds.Contains(screenPoint)) continue;
    if (item->clipped && !item->clip.Contains(screenPoint)) continue;
    if (!item->axisAligned && !InsideQuad(item->corners, screenPoint)) continue;
    // The list is from the start of the frame: skip graphics destroyed, hidden or switched off since.
    Graphic* graphic = item->graphic.Get();
    if (graphic == nullptr || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    return graphic;
  }
  return nullptr;
}

}  // namespace engine
