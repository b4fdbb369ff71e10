// Building the interface's draw list.
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Records quads and texts in painting order, each tagged with the index of the clip in force when
// it was added. A clip is cut to the enclosing one as it is pushed, so an item needs just one
// index, whatever the nesting.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  const float right = std::min(a.Right(), b.Right());
  const float top = std::min(a.Top(), b.Top());
  // Rectangles that do not meet give zero size, not negative: spans 0 to 10 and 20 to 30 give left
  // 20, right 10, width 0.
  return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace

void UiDrawList::AddQuad(const UiQuad& quad) {
  m_items.push_back({quad, m_clipStack.empty() ? -1 : m_clipStack.back()});
}

void UiDrawList::AddText(UiText text) {
  m_items.push_back({std::move(text), m_clipStack.empty() ? -1 : m_clipStack.back()});
}

void UiDrawList::AddFrame(const ScreenRect& rect, Color color, float thickness) {
  // Capped at half of each side so opposite edges cannot overlap: a 10 by 4 box with thickness 3
  // gets 2.
  const float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
  const auto edge = [&](ScreenRect part) {
    UiQuad quad;
    quad.rect = part;
    quad.color = color;
    AddQuad(quad);
  };
  edge({rect.x, rect.y, rect.width, t});
  edge({rect.x, rect.Top() - t, rect.width, t});
  // The side edges leave out the corners, which a translucent colour would otherwise paint twice.
  edge({rect.x, rect.y + t, t, rect.height - 2 * t});
  edge({rect.Right() - t, rect.y + t, t, rect.height - 2 * t});
}

void UiDrawList::PushClip(const ScreenRect& rect) {
  const ScreenRect clip =
      m_clipStack.empty() ? rect : Intersect(rect, m_clips[static_cast<std::size_t>(m_clipStack.back())]);
  m_clips.push_back(clip);
  m_clipStack.push_back(static_cast<int>(m_clips.size() - 1));
}

void UiDrawList::PopClip() {
  // The rectangle stays in m_clips, because items already added refer to it by index.
  if (!m_clipStack.empty()) m_clipStack.pop_back();
}

void UiDrawList::Clear() {
  m_items.clear();
  m_clips.clear();
  m_clipStack.clear();
}

}  // namespace engine
