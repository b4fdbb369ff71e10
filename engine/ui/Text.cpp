// Text measuring and layout with the label's font.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/font/Utf8.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Measuring happens on demand: the width, height and overflow queries all go through LayoutIn,
// which keeps a single cached layout and redoes it when its key changes. The font's own layout is
// used when the font is available, and a rough estimate otherwise.
HorizontalAlign AlignOf(TextAnchor anchor) {
  const float fraction = HorizontalFraction(anchor);
  if (fraction == 0) return HorizontalAlign::Left;
  return fraction < 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  // Outer groups may depend on this label's width through the inner ones, so the walk goes on to
  // the root.
  for (Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
    if (auto* group = o->GetComponent<HorizontalLayoutGroup>()) group->MarkLayoutDirty();
  }
}

Vector2 Text::BoxSize() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->Size() : Vector2::Zero();
}

// An infinite width switches wrapping off in the key, leaving only the text's own line breaks.
float Text::PreferredWidth() const { return LayoutIn(std::numeric_limits<float>::infinity()).size.x; }

float Text::PreferredHeight() const { return Layout().size.y; }

const TextLayout& Text::Layout() const { return LayoutIn(BoxSize().x); }

bool Text::IsOverflowing() const { return Layout().Overflows(BoxSize()); }

// The returned reference points at the one cached layout, so a later call with another width
// overwrites what it shows.
const TextLayout& Text::LayoutIn(float width) const {
  LayoutKey key{m_text, font, fontSize, width, wrap && std::isfinite(width)};
  if (m_cacheValid && key == m_cachedKey) return m_cachedLayout;
  const Font* face = FontCache::Get(font);
  const float size = static_cast<float>(std::max(fontSize, 1));
  m_cachedLayout = face ? face->Layout(m_text, size, width, AlignOf(alignment), key.wrap) : Estimate(width);
  m_cachedKey = std::move(key);
  m_cacheValid = true;
  return m_cachedLayout;
}

// Without a font file: half an em per character and lines 1.2 em apart, enough to keep layout
// and overflow checks sensible until the font is back.
TextLayout Text::Estimate(float width) const {
  const float size = static_cast<float>(std::max(fontSize, 1));
  const float advance = 0.5f * size;
  const float lineHeight = 1.2f * size;
  // Counts decoded characters, not bytes, as a Cyrillic letter takes two bytes in UTF-8.
  const float naturalWidth = static_cast<float>(DecodeUtf8(m_text).size()) * advance;
  TextLayout layout;
  if (m_text.empty()) return layout;
  // A box no wider than one character is not wrapped, which also keeps a zero width out of the
  // division below.
  const bool wraps = wrap && std::isfinite(width) && width > advance;
  // At size 14, 20 characters are 140 wide; in a width of 100 they take 2 lines, giving 100 by
  // 33.6.
  layout.lineCount = wraps ? std::max(1, static_cast<int>(std::ceil(naturalWidth / width))) : 1;
  layout.size = {wraps ? std::min(naturalWidth, width) : naturalWidth, layout.lineCount * lineHeight};
  return layout;
}

}  // namespace engine
