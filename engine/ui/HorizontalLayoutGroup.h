// A horizontal layout group: places its active children side by side, left to right, with padding
// and spacing, aligned in its rectangle, optionally sizing them to their preferred sizes. It
// places them again when its settings change, when it is marked dirty, and when its own size or
// its set of children changes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UiTypeRegistrar;

class RectTransform;

class HorizontalLayoutGroup : public Component {
 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing);
  int PaddingLeft() const { return m_paddingLeft; }
  int PaddingRight() const { return m_paddingRight; }
  int PaddingTop() const { return m_paddingTop; }
  int PaddingBottom() const { return m_paddingBottom; }
  void SetPadding(int left, int right, int top, int bottom);
  TextAnchor ChildAlignment() const { return m_childAlignment; }
  void SetChildAlignment(TextAnchor alignment);
  // With control, children get their preferred width (height); with force-expand as well, the
  // spare width is shared among them (the height fills the group).
  void SetChildControl(bool width, bool height);
  void SetChildForceExpand(bool width, bool height);

  // Asks for the children to be placed again at the next layout pass.
  void MarkLayoutDirty() { m_dirty = true; }
  bool IsLayoutDirty() const { return m_dirty; }
  // Places the children if anything they depend on changed (the canvas layout pass calls it).
  void RebuildIfNeeded();
  // Places the children now.
  void RebuildLayout();

  // The width the children want: padding, their preferred widths and the spacing between them.
  float PreferredWidth() const;
  // The tallest child's preferred height plus the padding.
  float PreferredHeight() const;

  // A child's preferred size: its layout element's, else its text's or layout group's, else its
  // current size.
  static float PreferredWidthOf(const RectTransform& child);
  static float PreferredHeightOf(const RectTransform& child);

 protected:
  void OnEnable() override { m_dirty = true; }

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  std::vector<RectTransform*> LaidOutChildren() const;
  float ChildWidth(const RectTransform& child) const;
  float ChildHeight(const RectTransform& child, float innerHeight) const;

  float m_spacing = 0;
  int m_paddingLeft = 0;
  int m_paddingRight = 0;
  int m_paddingTop = 0;
  int m_paddingBottom = 0;
  TextAnchor m_childAlignment = TextAnchor::UpperLeft;
  bool m_childControlWidth = false;
  bool m_childControlHeight = false;
  bool m_childForceExpandWidth = false;
  bool m_childForceExpandHeight = false;

  bool m_dirty = true;
  float m_builtWidth = -1;  // the group's size and child count when last placed
  float m_builtHeight = -1;
  size_t m_builtChildCount = 0;
};

}  // namespace engine
