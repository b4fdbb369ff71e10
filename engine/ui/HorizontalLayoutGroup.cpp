// Placing children side by side.
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Measures a row of children and writes their rectangles. Measuring runs bottom-up: a group asks
// each child for its width or height, and a child holding a group of its own asks its children in
// turn. Placing then shares out spare width, finds the left edge from the alignment and walks
// right. The setters just raise the dirty flag, so several changes cost one rebuild, done when
// RebuildIfNeeded next runs.
const LayoutElement* ElementOf(const RectTransform& child) {
  const auto* element = child.GetObject().GetComponent<LayoutElement>();
  return element && element->Enabled() ? element : nullptr;
}

}  // namespace

void HorizontalLayoutGroup::SetSpacing(float spacing) {
  // An unchanged value leaves the layout clean, so repeating the call costs no rebuild.
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  m_dirty = true;
}

void HorizontalLayoutGroup::SetPadding(int left, int right, int top, int bottom) {
  m_paddingLeft = left;
  m_paddingRight = right;
  m_paddingTop = top;
  m_paddingBottom = bottom;
  m_dirty = true;
}

void HorizontalLayoutGroup::SetChildAlignment(TextAnchor alignment) {
  m_childAlignment = alignment;
  m_dirty = true;
}

void HorizontalLayoutGroup::SetChildControl(bool width, bool height) {
  m_childControlWidth = width;
  m_childControlHeight = height;
  m_dirty = true;
}

void HorizontalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  m_childForceExpandWidth = width;
  m_childForceExpandHeight = height;
  m_dirty = true;
}

// The result keeps the order of the object's children, which becomes the left-to-right order on
// screen. Skipped children take neither a slot nor a gap, and measuring and placing both use this
// list so that they agree.
std::vector<RectTransform*> HorizontalLayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : GetObject().Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const LayoutElement* element = ElementOf(*rect);
    if (element && element->ignoreLayout) continue;
    children.push_back(rect);
  }
  return children;
}

// A layout element's width wins if it is zero or more. Otherwise the larger of the text's and the
// nested group's widths is taken. The starting -1 marks "no content found", so content that
// measures 0 still gives 0 and does not fall back to the current size.
float HorizontalLayoutGroup::PreferredWidthOf(const RectTransform& child) {
  if (const LayoutElement* element = ElementOf(child); element && element->preferredWidth >= 0) {
    return element->preferredWidth;
  }
  float preferred = -1;
  const Object& object = child.GetObject();
  if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
    preferred = std::max(preferred, text->PreferredWidth());
  }
  if (const auto* group = object.GetComponent<HorizontalLayoutGroup>(); group && group->Enabled()) {
    preferred = std::max(preferred, group->PreferredWidth());
  }
  return preferred >= 0 ? preferred : child.Size().x;
}

float HorizontalLayoutGroup::PreferredHeightOf(const RectTransform& child) {
  if (const LayoutElement* element = ElementOf(child); element && element->preferredHeight >= 0) {
    return element->preferredHeight;
  }
  float preferred = -1;
  const Object& object = child.GetObject();
  if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
    preferred = std::max(preferred, text->PreferredHeight());
  }
  if (const auto* group = object.GetComponent<HorizontalLayoutGroup>(); group && group->Enabled()) {
    preferred = std::max(preferred, group->PreferredHeight());
  }
  return preferred >= 0 ? preferred : child.Size().y;
}

float HorizontalLayoutGroup::PreferredWidth() const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  float width = static_cast<float>(m_paddingLeft + m_paddingRight);
  for (const RectTransform* child : children) width += ChildWidth(*child);
  // Three children have two gaps. The check also keeps the unsigned size() - 1 from wrapping round
  // on an empty list.
  if (children.size() > 1) width += m_spacing * static_cast<float>(children.size() - 1);
  return width;
}

float HorizontalLayoutGroup::PreferredHeight() const {
  float tallest = 0;
  for (const RectTransform* child : LaidOutChildren()) {
    tallest = std::max(tallest, m_childControlHeight ? PreferredHeightOf(*child) : child->Size().y);
  }
  return tallest + static_cast<float>(m_paddingTop + m_paddingBottom);
}

float HorizontalLayoutGroup::ChildWidth(const RectTransform& child) const {
  return m_childControlWidth ? PreferredWidthOf(child) : child.Size().x;
}

// Force-expand has no effect on height unless the group also controls it; an uncontrolled child
// keeps its own height.
float HorizontalLayoutGroup::ChildHeight(const RectTransform& child, float innerHeight) const {
  if (!m_childControlHeight) return child.Size().y;
  return m_childForceExpandHeight ? innerHeight : PreferredHeightOf(child);
}

void HorizontalLayoutGroup::RebuildIfNeeded() {
  const auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Vector2 size = rect->Size();
  const size_t childCount = LaidOutChildren().size();
  // Exact float comparison is enough, as these are stored copies of the same calculation. A change
  // within a child, such as longer text, is not compared here and needs MarkLayoutDirty.
  if (!m_dirty && size.x == m_builtWidth && size.y == m_builtHeight && childCount == m_builtChildCount)
    return;
  RebuildLayout();
}

void HorizontalLayoutGroup::RebuildLayout() {
  const auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  // This rectangle has its origin at the group's pivot, the same space PlaceInParent expects for
  // the children, so no conversion is needed.
  const Rect own = rect->GetRect();
  const Rect inner{own.XMin() + static_cast<float>(m_paddingLeft),
                   own.YMin() + static_cast<float>(m_paddingBottom),
                   own.width - static_cast<float>(m_paddingLeft + m_paddingRight),
                   own.height - static_cast<float>(m_paddingTop + m_paddingBottom)};
  const std::vector<RectTransform*> children = LaidOutChildren();

  std::vector<float> widths;
  float total = children.size() > 1 ? m_spacing * static_cast<float>(children.size() - 1) : 0;
  for (const RectTransform* child : children) {
    widths.push_back(ChildWidth(*child));
    total += widths.back();
  }
  // The total already includes the gaps. With an inner width of 300, a spacing of 10 and children
  // of 50 and 70, the total is 130, so each child gains 85 and they end at 135 and 155. Children
  // that are already too wide are not shrunk.
  if (m_childControlWidth && m_childForceExpandWidth && total < inner.width && !children.empty()) {
    const float share = (inner.width - total) / static_cast<float>(children.size());
    for (float& width : widths) width += share;
    total = inner.width;
  }

  // Without expansion the same row leaves 170 spare, and a fraction of 0.5 starts it 85 in. If the
  // children overflow, the spare width is negative and the row sticks out on both sides at 0.5.
  float x = inner.XMin() + (inner.width - total) * HorizontalFraction(m_childAlignment);
  const float verticalFraction = VerticalFraction(m_childAlignment);
  for (size_t i = 0; i < children.size(); ++i) {
    const float height = ChildHeight(*children[i], inner.height);
    // Measured down from the top because y points up: a child of 40 in an inner height of 100 at
    // fraction 0.5 has its top 30 below the upper edge.
    const float top = inner.YMax() - (inner.height - height) * verticalFraction;
    children[i]->PlaceInParent({x, top - height, widths[i], height});
    x += widths[i] + m_spacing;
  }

  // Recorded last, so a group without a rectangle, which returns early, stays dirty until it can
  // be placed.
  m_dirty = false;
  m_builtWidth = own.width;
  m_builtHeight = own.height;
  m_builtChildCount = children.size();
}

}  // namespace engine
