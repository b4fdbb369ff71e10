// Places the level camera's viewpoints for the screen: each viewpoint keeps the tilt and facing the
// level gives it and stands where the part of the board it frames fills the view the HUD leaves
// free, in portrait and landscape alike. The free view is the band between the HUD's top and
// bottom pieces or the column between its left and right pieces, whichever shows the board larger.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class MyCameraController;
class Viewpoint;

// A screen rectangle in pixels from the lower left corner.
struct ScreenBox {
  float xMin = 0;
  float yMin = 0;
  float xMax = 0;
  float yMax = 0;

  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
  bool Overlaps(const ScreenBox& other) const {
    return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
  }
};

// A camera pose.
struct ViewPose {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

class BoardFraming : public engine::Component {
 public:
  // Share of the free view's width and height kept clear on each side, so the board's rim does not
  // touch the HUD.
  static constexpr float kPadding = 0.03f;
  // How far the board slab reaches beyond the outermost nodes, and how tall the pieces stand on it:
  // the framed box.
  static constexpr float kSlabMargin = 1.3f;
  static constexpr float kSlabThickness = 0.3f;
  static constexpr float kPieceHeight = 1.2f;

  // The band between the HUD pieces above and below the screen's middle, and the column between
  // those left and right of it; empty candidates are left out.
  static std::vector<ScreenBox> FreeViews(engine::Vector2 screen, const std::vector<ScreenBox>& hud);
  // The pose with the rotation from which every point lies inside `free` (less the padding) on a
  // screen of that size, as close as that allows, with the points centred across the other axis;
  // none when the screen or the free view has no size.
  static std::optional<ViewPose> Fit(const std::vector<engine::Vector3>& points, engine::Quaternion rotation,
                                     float fieldOfView, engine::Vector2 screen, const ScreenBox& free);
  // The corners of the board slab and of the pieces' height over the nodes' box (x, z).
  static std::vector<engine::Vector3> SlabCorners(engine::Vector2 nodesMin, engine::Vector2 nodesMax);

  // Places every viewpoint for the screen now; the first time, the camera also starts on its view.
  void FrameViews();
  // The free view chosen by the latest placing.
  const ScreenBox& FreeView() const { return m_freeView; }

  // Fields, in declared order.
  engine::Ref<MyCameraController> rig;                  // scene-set: the rig whose viewpoints are placed
  std::vector<engine::Ref<engine::RectTransform>> hudRects;  // scene-set: the HUD pieces kept clear
  // The camera's vertical field of view in degrees; the screen front-ends keep it at their lens's.
  float fieldOfView = 45;

 protected:
  // Before the rig's own update, so the camera glides towards viewpoints placed for this frame.
  void OnUpdate() override;

 private:
  std::vector<ScreenBox> HudBoxes() const;
  // The pose of one viewpoint framing its box into the free view.
  std::optional<ViewPose> PoseFor(const Viewpoint& view, engine::Vector2 screen, const ScreenBox& free) const;

  engine::Vector2 m_nodesMin;
  engine::Vector2 m_nodesMax;
  ScreenBox m_freeView;
  bool m_hasNodes = false;
  bool m_placedCamera = false;  // the camera was put on its view at the first placing
};

}  // namespace game
