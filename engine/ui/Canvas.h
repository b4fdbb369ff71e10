// A canvas: the root of a tree of UI rectangles drawn over the screen. Its layout pass sizes it to
// the screen (through its scaler), places every rectangle and layout group inside it, and lists
// its graphics in drawing order with their screen corners, which the renderer draws and the event
// system hit-tests.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Object;
class ScrollRect;
class Selectable;

enum class RenderMode {
  ScreenSpaceOverlay,  // over the screen, one canvas unit a pixel times the scale factor
  WorldSpace           // a rectangle placed in the 3D scene (labels over the board)
};

// One graphic of the canvas as the last layout pass left it.
struct CanvasItem {
  Ref<Graphic> graphic;
  std::array<Vector2, 4> corners;  // screen pixels: lower left, upper left, upper right, lower right
  Rect bounds;                     // the corners' bounding box
  Rect clip;                       // the masks' area over it, when clipped
  bool clipped = false;
  bool axisAligned = true;     // bounds and corners are the same rectangle
  bool blocksRaycasts = true;  // no fading group above switches raycasts off
  Color color;                 // drawing colour: own colour, state tint, and the groups' opacity
};

class Canvas : public Component {
 public:
  // Scene-set: canvases with a higher sorting order draw over (and take the pointer before) lower
  // ones; equal ones in scene order.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  // True for a canvas with no canvas above it; nested canvases lay out with their root.
  bool IsRootCanvas() const;
  // Pixels per canvas unit as of the last layout pass.
  float ScaleFactor() const { return m_scaleFactor; }

  // The layout pass: sizes a screen canvas to the screen, rebuilds dirty layout groups, writes
  // every rectangle's transform, syncs scroll views with their bars and lists the graphics.
  void Rebuild();
  // The topmost listed graphic under the screen point that takes raycasts, or none. World-space
  // canvases take none: hitting them needs a camera ray, which comes with the renderer.
  Graphic* Raycast(Vector2 screenPoint) const;
  // The graphics in drawing order (later ones over earlier ones).
  const std::vector<CanvasItem>& Items() const { return m_items; }

 private:
  // What an object of the tree takes over from its parent during the layout pass.
  struct Inherited {
    Matrix4 parentToWorld;
    Rect parentRect;  // the parent's local rectangle; empty for a root rectangle
    bool hasParentRect = false;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
  };
  // A widget met on the way, tinted once the graphics are listed.
  struct TintedWidget {
    const Selectable* selectable;
    bool groupsInteractable;
    size_t firstItem;  // the list's length when the widget was met
  };

  void PlaceOnScreen();
  void Visit(Object& object, Inherited inherited);
  void AddItem(Graphic& graphic, const std::array<Vector2, 4>& corners, const Inherited& inherited);
  size_t FindItem(const Graphic* graphic, size_t from) const;
  void ApplyTints();

  float m_scaleFactor = 1;
  std::vector<CanvasItem> m_items;
  std::vector<TintedWidget> m_widgets;     // scratch of the layout pass, kept to reuse its memory
  std::vector<ScrollRect*> m_scrollViews;  // likewise
};

}  // namespace engine
