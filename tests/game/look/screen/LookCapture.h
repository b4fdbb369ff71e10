// Pictures of a world drawn by the real renderer in a window under Xvfb: the frame as the game
// draws it on a quality level, and the same frame flat, each model in a colour the caller picks,
// which tells exactly which model covers which pixel. Interface panels are left out of both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"

namespace looktest {

class LookCapture {
 public:
  // A window of the size in pixels drawing the world; none when the system gives no GPU context.
  static std::unique_ptr<LookCapture> Open(engine::World& world, int width, int height);

  // The world as it stands, drawn on the quality level.
  std::optional<engine::Picture> Draw(int quality);
  // The same frame with every model drawn flat in the colour `colorOf` gives it.
  std::optional<engine::Picture> DrawFlat(
      int quality, const std::function<engine::Color(const engine::MeshRenderer&)>& colorOf);

  // The flat colour that stands for a number from 0 to 255, and the number a flat pixel stands
  // for: -1 for any other colour (the cleared void, or an edge blended by anti-aliasing or scaling).
  static engine::Color MaskColor(int id);
  static int MaskId(const engine::Picture& picture, int x, int y);

 private:
  LookCapture(engine::World& world, std::unique_ptr<engine::DesktopHost> host, int width, int height);
  std::optional<engine::Picture> Render(int quality);

  engine::World& m_world;
  std::unique_ptr<engine::DesktopHost> m_host;
  int m_width;
  int m_height;
  engine::DrawList m_list;
};

// WCAG 2.1's relative luminance of a display colour, 0 (black) to 1 (white).
float RelativeLuminance(engine::Color color);
// WCAG 2.1's contrast ratio of two relative luminances, 1 to 21.
float ContrastRatio(float a, float b);

}  // namespace looktest
