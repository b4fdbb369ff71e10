// A text label: its text, colour, size, alignment and wrapping, measured with the real font so
// that a label too long for its rectangle (a Russian label on a button sized for English) shows.
#pragma once

#include <string>

#include "engine/font/Font.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UiTypeRegistrar;

class Text : public Graphic {
 public:
  // Scene-set.
  int fontSize = 14;  // em size in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines to the rectangle's width; otherwise only at line ends
  std::string font;  // font file; empty for DejaVu Sans

  const std::string& GetText() const { return m_text; }
  // Changes the text and asks the layout groups above to place their children again.
  void SetText(std::string text);

  // Width of the widest line without wrapping.
  float PreferredWidth() const;
  // Height of the text laid out in the rectangle's width (wrapped when wrapping is on).
  float PreferredHeight() const;
  // The text laid out in the rectangle, positions from its upper left corner, y down.
  const TextLayout& Layout() const;
  // True when the laid-out text is wider or taller than the rectangle.
  bool IsOverflowing() const;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  struct LayoutKey {
    std::string text;
    std::string font;
    int fontSize = 0;
    float width = 0;
    bool wrap = false;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };

  const TextLayout& LayoutIn(float width) const;
  TextLayout Estimate(float width) const;
  Vector2 BoxSize() const;

  std::string m_text;
  mutable LayoutKey m_cachedKey;  // what m_cachedLayout was laid out for
  mutable TextLayout m_cachedLayout;
  mutable bool m_cacheValid = false;
};

}  // namespace engine
