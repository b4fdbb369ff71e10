// The free view left by the HUD and the fit of each viewpoint's box into it.
#include "game/camera/BoardFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Node.h"
#include "game/camera/MyCameraController.h"
#include "game/camera/Viewpoint.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float kNone = std::numeric_limits<float>::infinity();

// Tangents of the view's half angles at a pixel: where a point at depth 1 in front of the camera
// lands, in view units.
float TangentX(float pixel, Vector2 screen, float halfHeight) {
  return (pixel / screen.x * 2 - 1) * halfHeight * (screen.x / screen.y);
}
float TangentY(float pixel, Vector2 screen, float halfHeight) { return (pixel / screen.y * 2 - 1) * halfHeight; }

// The camera's place along one screen axis in the view's own frame: the closest depth `depth` at
// which every point lies between the tangents low and high, and the offset across that centres
// them there. `across` and `along` are the points' coordinates across and along the view.
struct AxisFit {
  float depth = kNone;  // the largest camera z (closest) that still fits
  float lowLimit = 0;   // min over points of across - low * along
  float highLimit = 0;  // min over points of high * along - across
};

AxisFit FitAxis(const std::vector<Vector2>& acrossAlong, float low, float high) {
  AxisFit fit;
  fit.lowLimit = fit.highLimit = kNone;
  for (const Vector2& point : acrossAlong) {
    fit.lowLimit = std::min(fit.lowLimit, point.x - low * point.y);
    fit.highLimit = std::min(fit.highLimit, high * point.y - point.x);
  }
  fit.depth = (fit.lowLimit + fit.highLimit) / (high - low);
  return fit;
}

// The offset across that centres the points between the tangents with the camera at depth z.
float CentreAcross(const AxisFit& fit, float low, float high, float z) {
  const float least = high * z - fit.highLimit;
  const float most = fit.lowLimit + low * z;
  return (least + most) / 2;
}

ScreenBox Shrunk(const ScreenBox& box, float share) {
  const float dx = box.Width() * share;
  const float dy = box.Height() * share;
  return {box.xMin + dx, box.yMin + dy, box.xMax - dx, box.yMax - dy};
}

}  // namespace

std::vector<ScreenBox> BoardFraming::FreeViews(Vector2 screen, const std::vector<ScreenBox>& hud) {
  ScreenBox band{0, 0, screen.x, screen.y};
  ScreenBox column{0, 0, screen.x, screen.y};
  for (const ScreenBox& piece : hud) {
    const float centreX = (piece.xMin + piece.xMax) / 2;
    const float centreY = (piece.yMin + piece.yMax) / 2;
    if (centreY >= screen.y / 2) {
      band.yMax = std::min(band.yMax, piece.yMin);
    } else {
      band.yMin = std::max(band.yMin, piece.yMax);
    }
    if (centreX >= screen.x / 2) {
      column.xMax = std::min(column.xMax, piece.xMin);
    } else {
      column.xMin = std::max(column.xMin, piece.xMax);
    }
  }
  std::vector<ScreenBox> views;
  for (const ScreenBox& view : {band, column}) {
    if (!view.IsEmpty()) views.push_back(view);
  }
  return views;
}

std::optional<ViewPose> BoardFraming::Fit(const std::vector<Vector3>& points, Quaternion rotation,
                                          float fieldOfView, Vector2 screen, const ScreenBox& free) {
  if (points.empty() || screen.x <= 0 || screen.y <= 0 || free.IsEmpty() || fieldOfView <= 0) return std::nullopt;
  const ScreenBox inner = Shrunk(free, kPadding);
  const float halfHeight = std::tan(fieldOfView * 0.5f * engine::kDeg2Rad);
  const float left = TangentX(inner.xMin, screen, halfHeight);
  const float right = TangentX(inner.xMax, screen, halfHeight);
  const float bottom = TangentY(inner.yMin, screen, halfHeight);
  const float top = TangentY(inner.yMax, screen, halfHeight);
  // The points in the view's own frame: x right, y up, z along the view.
  const Quaternion toView = rotation.Inverse();
  std::vector<Vector2> horizontal;
  std::vector<Vector2> vertical;
  for (const Vector3& point : points) {
    const Vector3 local = toView * point;
    horizontal.push_back({local.x, local.z});
    vertical.push_back({local.y, local.z});
  }
  const AxisFit across = FitAxis(horizontal, left, right);
  const AxisFit upward = FitAxis(vertical, bottom, top);
  // The tighter axis decides how far back the camera stands; the other is centred at that depth.
  const float z = std::min(across.depth, upward.depth);
  const Vector3 camera{CentreAcross(across, left, right, z), CentreAcross(upward, bottom, top, z), z};
  return ViewPose{rotation * camera, rotation};
}

std::vector<Vector3> BoardFraming::SlabCorners(Vector2 nodesMin, Vector2 nodesMax) {
  std::vector<Vector3> corners;
  for (const float height : {-kSlabThickness, kPieceHeight}) {
    for (const float x : {nodesMin.x - kSlabMargin, nodesMax.x + kSlabMargin}) {
      for (const float z : {nodesMin.y - kSlabMargin, nodesMax.y + kSlabMargin}) corners.push_back({x, height, z});
    }
  }
  return corners;
}

void BoardFraming::OnUpdate() { FrameViews(); }

void BoardFraming::FrameViews() {
  MyCameraController* controller = rig.Get();
  engine::Transform* pivot = controller != nullptr ? controller->target.Get() : nullptr;
  if (pivot == nullptr) return;
  if (!m_hasNodes) {
    for (const Node* node : GetWorld().FindComponents<Node>()) {
      const Vector3 at = node->GetTransform().Position();
      m_nodesMin = m_hasNodes ? Vector2{std::min(m_nodesMin.x, at.x), std::min(m_nodesMin.y, at.z)} : Vector2{at.x, at.z};
      m_nodesMax = m_hasNodes ? Vector2{std::max(m_nodesMax.x, at.x), std::max(m_nodesMax.y, at.z)} : Vector2{at.x, at.z};
      m_hasNodes = true;
    }
    if (!m_hasNodes) return;
  }
  const Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  // A level's first frame may come before the HUD's first layout: the camera starts where the
  // laid-out HUD leaves room.
  if (!m_placedCamera) engine::UpdateCanvases(GetWorld());
  const Viewpoint* start = nullptr;
  if (engine::Transform* first = controller->currentView.Get()) start = first->GetObject().GetComponent<Viewpoint>();
  if (start == nullptr) return;
  // The free view that brings the camera of the current view closest shows the board largest.
  std::optional<ViewPose> best;
  float bestCloseness = -kNone;
  for (const ScreenBox& free : FreeViews(screen, HudBoxes())) {
    const std::optional<ViewPose> pose = PoseFor(*start, screen, free);
    if (!pose) continue;
    const float closeness = engine::Dot(pose->position - Vector3{(m_nodesMin.x + m_nodesMax.x) / 2, 0,
                                                                 (m_nodesMin.y + m_nodesMax.y) / 2},
                                        pose->rotation * Vector3::Forward());
    if (best && closeness <= bestCloseness) continue;
    best = pose;
    bestCloseness = closeness;
    m_freeView = free;
  }
  if (!best) return;
  // Viewpoints are children of the pivot: placed for the pivot at rest, they turn and scale with it.
  const Quaternion rest = controller->originalRotation;
  const Quaternion toRest = rest.Inverse();
  std::vector<engine::Transform*> views;
  for (const auto& view : controller->newViews) views.push_back(view.Get());
  views.push_back(controller->topView.Get());
  for (engine::Transform* view : views) {
    const Viewpoint* framing = view != nullptr ? view->GetObject().GetComponent<Viewpoint>() : nullptr;
    if (framing == nullptr) continue;
    const std::optional<ViewPose> pose = PoseFor(*framing, screen, m_freeView);
    if (!pose) continue;
    view->SetLocalPosition(toRest * (pose->position - pivot->Position()));
    view->SetLocalRotation(toRest * pose->rotation);
  }
  engine::Transform* camera = controller->mainObjectCamera.Get();
  if (m_placedCamera || camera == nullptr) return;
  m_placedCamera = true;
  camera->SetPosition(controller->currentView->Position());
  camera->SetRotation(controller->currentView->Rotation());
}

std::vector<ScreenBox> BoardFraming::HudBoxes() const {
  std::vector<ScreenBox> boxes;
  for (const auto& ref : hudRects) {
    const engine::RectTransform* rect = ref.Get();
    if (rect == nullptr || !rect->GetObject().ActiveInHierarchy()) continue;
    const auto corners = rect->GetWorldCorners();
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& corner : corners) {
      box = {std::min(box.xMin, corner.x), std::min(box.yMin, corner.y), std::max(box.xMax, corner.x),
             std::max(box.yMax, corner.y)};
    }
    boxes.push_back(box);
  }
  return boxes;
}

std::optional<ViewPose> BoardFraming::PoseFor(const Viewpoint& view, Vector2 screen, const ScreenBox& free) const {
  const Vector2 low = view.wholeBoard ? m_nodesMin : view.frameMin;
  const Vector2 high = view.wholeBoard ? m_nodesMax : view.frameMax;
  const Quaternion rotation = Quaternion::Euler(engine::Clamp(view.tilt, 20, 90), view.turn, 0);
  std::optional<ViewPose> pose = Fit(SlabCorners(low, high), rotation, fieldOfView, screen, free);
  if (!pose || view.zoom <= 0 || view.zoom == 1) return pose;
  // Zoom moves the camera along its view towards (or away from) the framed box's centre.
  const Vector3 centre{(low.x + high.x) / 2, 0, (low.y + high.y) / 2};
  const Vector3 forward = rotation * Vector3::Forward();
  const float along = engine::Dot(centre - pose->position, forward);
  pose->position += forward * (along * (1 - 1 / view.zoom));
  return pose;
}

}  // namespace game
