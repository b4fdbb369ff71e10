// What the interface draws in one frame, in screen space: coloured or textured quads and runs of
// text, in painting order, with optional clip rectangles. The UI module fills it; the renderer
// draws it over the scene.
//
// Positions are pixels of the drawable area from its bottom-left corner, y up, like the input's
// pointer positions.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/font/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderHandle.h"

namespace engine {

struct ScreenRect {
  float x = 0;  // left edge
  float y = 0;  // bottom edge
  float width = 0;
  float height = 0;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < Top(); }
};

enum class VerticalAlign { Top, Middle, Bottom };

struct UiQuad {
  ScreenRect rect;
  Color color = Color::White();  // multiplies the texture
  TextureHandle texture;         // none: plain colour
  ScreenRect uv{0, 0, 1, 1};     // the part of the texture shown, with v downward from its top row
  // A turned or sheared quad gives its corners instead of `rect`: lower left, upper left, upper
  // right, lower right.
  bool hasCorners = false;
  std::array<Vector2, 4> corners{};
};

struct UiText {
  std::string text;    // UTF-8; '\n' breaks lines
  ScreenRect rect;     // the box the text is laid out in
  float fontSize = 0;  // em size in pixels; 0 gives 20
  Color color = Color::White();
  HorizontalAlign align = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = false;  // wrap at the box's width; otherwise only at '\n'
  FontStyle style = FontStyle::Regular;
  std::string font;  // a font file; empty: DejaVu Sans in the style
};

class UiDrawList {
 public:
  using Shape = std::variant<UiQuad, UiText>;
  struct Item {
    Shape shape;
    int clip = -1;  // index into Clips(), or -1 for none
  };

  void AddQuad(const UiQuad& quad);
  void AddText(UiText text);
  // A one-pixel-style outline of the rectangle, `thickness` pixels wide, inside it.
  void AddFrame(const ScreenRect& rect, Color color, float thickness = 1);
  // What is added until the matching PopClip() is cut to the rectangle (inside any outer clip).
  void PushClip(const ScreenRect& rect);
  void PopClip();
  void Clear();

  const std::vector<Item>& Items() const { return m_items; }
  const std::vector<ScreenRect>& Clips() const { return m_clips; }
  bool IsEmpty() const { return m_items.empty(); }

 private:
  std::vector<Item> m_items;
  std::vector<ScreenRect> m_clips;
  std::vector<int> m_clipStack;
};

}  // namespace engine
